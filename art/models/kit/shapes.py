"""Low-poly primitives. Solids stand on y = 0, centred on the y axis; flat shapes face up."""

import numpy as np
from scipy.spatial import ConvexHull

from .mesh import Mesh
from .space import circle, unit

# Which ends of a skin are closed, for `caps`. Leaving out what is never seen saves triangles.
CLOSED, LIDDED, OPEN = (True, True), (False, True), (False, False)


def loft(rings, colour, caps=CLOSED):
    """A skin over rings of equally many points, each ordered like `circle()`, from the lowest up.

    A ring of one point is a tip. `colour` is one colour, or a list with one for each band.
    """
    count = max(len(points) for points in rings)
    rings = [np.broadcast_to(np.asarray(points, float), (count, 3)) for points in rings]
    bands = np.broadcast_to(colour, (len(rings) - 1, 3))
    faces = []
    for lower, upper, band in zip(rings, rings[1:], bands):
        for this in range(count):
            following = (this + 1) % count
            faces.append(((lower[this], upper[this], upper[following]), band))
            faces.append(((lower[this], upper[following], lower[following]), band))
    for is_capped, points, band in zip(caps, (rings[0], rings[-1][::-1]), (bands[0], bands[-1])):
        if is_capped:
            faces += [((points[0], points[i], points[i + 1]), band) for i in range(1, count - 1)]
    mesh = Mesh(*zip(*faces))
    return mesh.only(mesh.areas() > 1e-9)


def lathe(profile, colour, sides=8, caps=CLOSED):
    """A profile of (radius, y) pairs, from the bottom up, spun round y. A flat side faces +x."""
    return loft([circle(radius, sides, y, 180 / sides) for radius, y in profile], colour, caps)


def prism(radius, height, colour, sides=6, top=None):
    """A post, tapered when `top` gives another radius."""
    return lathe([(radius, 0), (radius if top is None else top, height)], colour, sides)


def cone(radius, height, colour, sides=6):
    return prism(radius, height, colour, sides, top=0)


def taper(base, top, height, colour, lean=(0, 0)):
    """A box whose (x, z) size changes from `base` to `top`, with the top shifted by `lean`."""

    def rectangle(size, y, shift):
        signs = ((1, 1), (-1, 1), (-1, -1), (1, -1))
        return [(x * size[0] / 2 + shift[0], y, z * size[1] / 2 + shift[1]) for x, z in signs]

    return loft([rectangle(base, 0, (0, 0)), rectangle(top, height, lean)], colour)


def box(x, y, z, colour):
    return taper((x, z), (x, z), y, colour)


def beam(start, end, width, colour, sides=4, end_width=None, caps=CLOSED):
    """A bar between two points, `width` across its flats. An `end_width` of 0 makes a spike."""
    span = np.subtract(end, start, dtype=float)
    along = unit(span)
    across = unit(np.cross(along, (0, 1, 0))) if abs(along[1]) < 0.999 else np.array([1.0, 0, 0])
    matrix = np.identity(4)
    matrix[:3] = np.column_stack([np.cross(along, across), along, across, start])
    to_radius = 0.5 / np.cos(np.pi / sides)
    end_width = width if end_width is None else end_width
    profile = [(width * to_radius, 0), (end_width * to_radius, np.linalg.norm(span))]
    return lathe(profile, colour, sides, caps).transformed(matrix)


def hull(points, colour):
    """The smallest convex solid around the points."""
    points = np.asarray(points, float)
    solid = ConvexHull(points)
    corners = points[solid.simplices]
    is_inward = (Mesh(corners).normals() * solid.equations[:, :3]).sum(axis=1) < 0
    corners[is_inward] = corners[is_inward, ::-1]
    return Mesh(corners, colour)


def blob(radius, colour, seed=0, points=14, roughness=0.15):
    """A lump around the origin, for rocks, bushes and smoke. It has up to 2 * points - 4 triangles."""
    random = np.random.RandomState(seed)
    index = np.arange(points) + 0.5
    y = 1 - 2 * index / points
    angle = index * np.pi * (3 - np.sqrt(5)) + random.uniform(0, 2 * np.pi)
    sphere = np.column_stack([np.sqrt(1 - y * y) * np.cos(angle), y, np.sqrt(1 - y * y) * np.sin(angle)])
    return hull(radius * (sphere + random.uniform(-roughness, roughness, sphere.shape)), colour)


def polygon(outline, colour, y=0.0):
    """A flat shape from (x, z) points in either order. It may be concave."""
    return Mesh([[(x, y, z) for x, z in corners[::-1]] for corners in _ears(_ordered(outline))], colour)


def disc(radius, colour, sides=16, y=0.0):
    return polygon([(x, z) for x, _, z in circle(radius, sides)], colour, y)


def ring(inner, outer, colour, sides=16, y=0.0):
    return loft([circle(outer, sides, y), circle(inner, sides, y)], colour, caps=OPEN)


def ribbon(path, width, colour, y=0.0, closed=False):
    """A flat strip along (x, z) points."""
    path = np.asarray(path, float)
    padded = np.vstack([path[-1], path, path[0]] if closed else [path[0], path, path[-1]])
    steps = unit(np.diff(padded, axis=0))
    tangents = unit(steps[:-1] + steps[1:])
    offsets = tangents[:, ::-1] * (-1, 1) * np.reshape(width, (-1, 1)) / 2
    left, right = (np.insert(edge, 1, y, axis=1) for edge in (path + offsets, path - offsets))
    pairs = [(this, (this + 1) % len(path)) for this in range(len(path) - (not closed))]
    return Mesh([((left[a], left[b], right[b]), (left[a], right[b], right[a])) for a, b in pairs], colour)


def extrude(outline, height, colour):
    """A slab whose plan is the (x, z) outline."""
    outline = _ordered(outline)
    walls = loft([[(x, y, z) for x, z in outline] for y in (0, height)], colour, caps=OPEN)
    return walls + polygon(outline, colour, height) + polygon(outline, colour).flipped()


def sail(points, colour):
    """A sheet seen from both sides: a fan over (x, y, z) points, from the first."""
    return Mesh([(points[0], b, c) for b, c in zip(points[1:], points[2:])], colour).two_sided()


def _cross(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def _ordered(outline):
    """The outline in the order of `circle()`."""
    outline = [tuple(point) for point in outline]
    area = sum(_cross(outline[0], b, c) for b, c in zip(outline[1:], outline[2:]))
    return outline if area > 0 else outline[::-1]


def _ears(outline):
    """Cuts an ordered outline into triangles."""

    def is_ear(a, b, c):
        others = (point for point in outline if point not in (a, b, c))
        return _cross(a, b, c) >= 0 and not any(
            min(_cross(a, b, point), _cross(b, c, point), _cross(c, a, point)) >= 0 for point in others
        )

    while len(outline) > 2:
        candidates = ((outline[i - 2], outline[i - 1], outline[i]) for i in range(len(outline)))
        ear = next((corners for corners in candidates if is_ear(*corners)), None)
        if ear is None:
            raise ValueError("the outline crosses itself")
        outline = [point for point in outline if point is not ear[1]]
        yield ear
