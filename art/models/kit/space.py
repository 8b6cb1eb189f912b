"""Angles, turns and points in game space."""

import math

import numpy as np
from scipy.spatial.transform import Rotation


def quaternion(euler):
    """The turn by (x, y, z) degrees as (x, y, z, w). Takes one row of angles or many."""
    return _rotation(euler).as_quat()


def rotation_matrix(euler):
    return _rotation(euler).as_matrix()


def _rotation(euler):
    return Rotation.from_euler("zxy", np.asarray(euler, float)[..., [2, 0, 1]], degrees=True)


def triple(value):
    """A number or three numbers, as an array of three."""
    return np.broadcast_to(np.asarray(value, float), (3,))


def placement(at=(0, 0, 0), turn=(0, 0, 0), scale=1):
    """The 4 x 4 matrix that scales, then turns, then moves."""
    matrix = np.identity(4)
    matrix[:3, :3] = rotation_matrix(turn) * triple(scale)
    matrix[:3, 3] = at
    return matrix


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def polar(radius, degrees, y=0.0):
    """The point at an angle that runs from +x (0) to +z (90)."""
    angle = math.radians(degrees)
    return (radius * math.cos(angle), y, radius * math.sin(angle))


def circle(radius, sides, y=0.0, start=0.0):
    """Points spread evenly round the y axis, the first at `start` degrees."""
    return [polar(radius, start + 360 * side / sides, y) for side in range(sides)]


def heading(start, end):
    """The turn about y that makes something facing +x look from `start` to `end`, both (x, y, z) or (x, z)."""
    return -math.degrees(math.atan2(end[-1] - start[-1], end[0] - start[0]))
