"""Regions of the ground as fields: arrays with, for each square unit, the distance to the region (negative inside).

The union of regions is the minimum of their fields, and subtracting a number widens one.
"""

import functools

import numpy as np
from scipy import ndimage
from scipy.spatial import Delaunay, cKDTree

from .. import layout
from ..kit import Mesh
from ..kit.picture import CAMERA

WIDEST_VIEW = (75 * 3 / 4, 75)  # Half the width and height at the widest zoom, on the widest screen.
_PITCH, _YAW = np.radians(CAMERA[:2])
SCREEN_UP = np.array((np.sin(_YAW), np.cos(_YAW)))
SCREEN_RIGHT = np.array((np.cos(_YAW), -np.sin(_YAW)))
HIDDEN_PER_HEIGHT = 1 / np.tan(_PITCH)  # How far behind itself a thing hides the ground, for each unit of height.

X_RANGE, Z_RANGE = (-420, 150), (-340, 265)
X, Z = np.meshgrid(np.arange(*X_RANGE, dtype=float), np.arange(*Z_RANGE, dtype=float), indexing="ij")


def shore_x(z):
    """Where the sand meets the sea: straight by the pier, with bays and points beyond."""
    freedom = np.clip((np.abs(z - layout.AVENUE_Z) - 55) / 60, 0, 1)
    return layout.SHORE_X + 1.3 * np.sin(z / 9) + 0.7 * np.sin(z / 4.3) + freedom * (7 + 11 * np.sin(z / 27 + 1))


def union(fields):
    return functools.reduce(np.minimum, fields)


def round_area(centre, radius):
    return np.hypot(X - centre[0], Z - centre[1]) - radius


def square_area(low, high):
    return np.maximum.reduce([low[0] - X, X - high[0], low[1] - Z, Z - high[1]])


def lane(path, width):
    """A strip with round ends along (x, z) points."""

    def step(start, end):
        dx, dz = np.subtract(end, start)
        share = np.clip(((X - start[0]) * dx + (Z - start[1]) * dz) / (dx * dx + dz * dz), 0, 1)
        return np.hypot(X - start[0] - share * dx, Z - start[1] - share * dz)

    return union(step(*pair) for pair in zip(path, path[1:])) - width / 2


def noise(scale, seed):
    """Smooth hills and hollows about `scale` wide, mostly between -2 and 2."""
    smooth = ndimage.gaussian_filter(np.random.RandomState(seed).standard_normal(X.shape), scale / 3, mode="wrap")
    return smooth / smooth.std()


def rounded(field, radius=1.3):
    """With its corners filled and worn off."""
    return ndimage.gaussian_filter(np.minimum(field, 2.5 * radius), radius)


def sample(field, points):
    """The field at one (x, z) point or many."""
    cells = np.reshape(points, (-1, 2)) - (X_RANGE[0], Z_RANGE[0])
    values = ndimage.map_coordinates(field, cells.T, order=1, mode="nearest")
    return values if np.ndim(points) > 1 else values[0]


@functools.cache
def in_sight():
    """All the ground that the camera can ever show."""
    (x_low, x_high), (z_low, z_high) = layout.CAMERA_REACH
    middle, reach = ((x_low + x_high) / 2, (z_low + z_high) / 2), np.array((x_high - x_low, z_high - z_low)) / 2
    view = np.array([SCREEN_RIGHT * WIDEST_VIEW[0], SCREEN_UP * WIDEST_VIEW[1] / np.sin(_PITCH)])
    return np.maximum.reduce(
        [
            np.abs((X - middle[0]) * axis[0] + (Z - middle[1]) * axis[1])
            - reach @ np.abs(axis)
            - np.abs(view @ axis).sum()
            for axis in ((1, 0), (0, 1), SCREEN_UP, SCREEN_RIGHT)
        ]
    )


def jittered(spacing, seed, jitter=0.38):
    """Points all over the map in a loosened honeycomb."""
    x, z = np.meshgrid(np.arange(*X_RANGE, spacing), np.arange(*Z_RANGE, spacing * 0.87))
    points = np.column_stack([(x + spacing / 2 * (np.arange(len(x)) % 2)[:, None]).ravel(), z.ravel()])
    return points + np.random.RandomState(seed).uniform(-jitter, jitter, points.shape) * spacing


def patch(field, colour, y, edge=2.2, facet=16):
    """The region as a flat mesh, with corners about `edge` apart on its outline and `facet` apart within."""
    inner = jittered(facet, 0)
    points = np.vstack([_outline(field, edge), inner[sample(field, inner) < -edge]])
    corners = points[Delaunay(points).simplices]
    corners = corners[sample(field, corners.mean(axis=1)) < 0]
    return Mesh(np.insert(corners[:, ::-1], 1, y, axis=2), colour)


def _outline(field, spacing):
    """Points on the region's edge, no nearer to each other than most of `spacing`."""
    crossings = []
    for step, here, there in (((1, 0), np.s_[:-1], np.s_[1:]), ((0, 1), np.s_[:, :-1], np.s_[:, 1:])):
        crosses = (field[here] < 0) != (field[there] < 0)
        share = field[here][crosses] / (field[here][crosses] - field[there][crosses])
        crossings.append(np.column_stack([X[here][crosses], Z[here][crosses]]) + np.outer(share, step))
    points = np.vstack(crossings)
    is_kept = np.ones(len(points), bool)
    for index, neighbours in enumerate(cKDTree(points).query_ball_point(points, spacing * 0.75)):
        if is_kept[index]:
            is_kept[neighbours] = False
            is_kept[index] = True
    return points[is_kept]
