"""Shapes and colours that recur all over the camp."""

import numpy as np

from ..kit import Mesh, beam, box, circle, hull, join, lathe, loft, palette, polygon
from ..kit.palette import BONE, INK, mix, rgb
from ..kit.space import unit

HIDE = rgb(0xEBD5A7)
OCHRE = rgb(0xE9A23B)
TEAL = rgb(0x3C9FA8)
SLATE = rgb(0x56607A)
CRIMSON = rgb(0xB0301F)
PLANK = rgb(0xC08A50)
LOG = rgb(0xA06836)
PAVING = rgb(0xCFC8BC)
MOSS = rgb(0x86C058)
DARK = rgb(0x2A1B16)

# The yaw at which something that faces +x looks straight at the camera.
TO_CAMERA = -40


def at(point, y=0.0):
    """An (x, z) point in space."""
    return (point[0], y, point[1])


def wave(time, period, phase=0.0):
    """A sine from -1 to 1; `phase` is a share of the period."""
    return np.sin(2 * np.pi * (time / period + phase))


def tube(path, radii, colour, sides=5, caps=(False, False)):
    """A skin along (x, y, z) points that lie near a plane of constant z."""
    path = np.asarray(path, float)
    rings = []
    for point, along, radius in zip(path, unit(np.gradient(path, axis=0)), radii):
        side = unit(np.cross(along, (0, 0, 1)))
        frame = np.array([side, along, np.cross(side, along)])
        rings.append(point + np.array(circle(radius, sides, start=180 / sides)) @ frame)
    return loft(rings, colour, caps)


def tusk(length, radius, bend=60, colour=BONE, joints=3, sides=5):
    """A horn that rises from the origin and curves toward +x by `bend` degrees."""
    angles = np.radians(np.linspace(0, bend, joints))
    steps = np.column_stack([np.sin(angles), np.cos(angles), np.zeros(joints)]) * length / joints
    path = np.vstack([(0, 0, 0), np.cumsum(steps, axis=0)])
    return tube(path, radius * (1 - np.linspace(0, 1, joints + 1) ** 1.8), colour, sides)


def pole(start, end, width, colour=palette.WOOD_DARK):
    """A thin bar, whose ends are too small to need closing."""
    return beam(start, end, width, colour, caps=(False, False))


def block(x, y, z, colour):
    """A box that stands on something."""
    return box(x, y, z, colour).floorless()


def stake(radius, height, colour=LOG, sides=5):
    """A log set upright and sharpened."""
    profile = [(radius, 0), (radius, height - radius * 1.7), (0, height)]
    return lathe(profile, [colour, mix(colour, palette.WOOD_CUT, 0.55)], sides, caps=(False, False))


def log(length, radius, colour=LOG, sides=6):
    """A trunk lying along x, centred on the origin, with pale cut ends."""
    trunk = beam((-length / 2, 0, 0), (length / 2, 0, 0), radius * 2, colour, sides)
    return trunk.paint(palette.WOOD_CUT, trunk.facing((1, 0, 0)) | trunk.facing((-1, 0, 0)))


def decal(outline, colour):
    """A flat shape from (z, y) points, standing at x = 0 and facing +x."""
    return polygon([(-y, z) for z, y in outline], colour).turn(z=-90)


def around(mesh, count, radius, y=0.0, start=0.0):
    """Copies in a ring, each facing outward."""
    return join(mesh.move(radius, y).turn(y=-start - 360 * index / count) for index in range(count))


def striped(mesh, colour, sides):
    """Every other panel of something made on the lathe, repainted."""
    x, _, z = mesh.centres().T
    return mesh.paint(colour, np.round(np.arctan2(z, x) * sides / (2 * np.pi)) % 2 == 1)


def rope(start, end, sag, width=0.16, colour=palette.ROPE, pieces=3):
    """A line that hangs between two points."""
    points = hanging(start, end, sag, pieces)
    return join(beam(a, b, width, colour, 3, caps=(False, False)) for a, b in zip(points, points[1:]))


def hanging(start, end, sag, pieces):
    """The points of a slack line."""
    shares = np.linspace(0, 1, pieces + 1)
    return np.linspace(start, end, pieces + 1) - np.outer(4 * sag * shares * (1 - shares), (0, 1, 0))


def sheet_of(grid, colours):
    """Cloth over a (columns, rows, xyz) grid of points, seen from both sides, with the colours in turn by column."""
    strips = []
    for index, (left, right) in enumerate(zip(grid, grid[1:])):
        quads = zip(left, left[1:], right[1:], right)
        strips.append(Mesh([((a, b, c), (a, c, d)) for a, b, c, d in quads], colours[index % len(colours)]))
    return join(strips).two_sided()


def skull(horns=True):
    """A beast's skull two units wide, facing +x, with its teeth on y = 0."""
    outline = [
        (0.6, 0.45, 0.8),
        (0.6, 1.45, 0.85),
        (0.25, 1.95, 0.5),
        (-0.5, 1.7, 0.7),
        (-0.6, 0.5, 0.6),
        (0.1, 1, 1.05),
    ]
    cranium = hull([(x, y, z * side) for x, y, z in outline for side in (1, -1)], BONE)
    eye = decal([(0.14, 1.05), (0.7, 1.32), (0.68, 0.82), (0.28, 0.76)], INK).move(x=0.63)
    nose = decal([(0, 0.8), (0.15, 0.5), (-0.15, 0.5)], INK).move(x=0.63)
    teeth = join(beam((0.38, 0.5, z), (0.42, 0, z), 0.34, BONE, 4, 0.22, (False, False)) for z in (-0.4, 0, 0.4))
    horn = tusk(1.9, 0.32, -75, HIDE, sides=4).turn(z=-75).turn(y=-90).move(0, 1.4, 0.7)
    return cranium + eye.paired() + nose + teeth + (horn.paired() if horns else Mesh())


def shield(radius, colour, rim=palette.WOOD_DARK):
    """A round shield facing +x."""
    profile = [(1, 0), (0.82, 0.14), (0.3, 0.18), (0, 0.42)]
    return lathe(profile, [rim, colour, palette.STEEL], 7, caps=(False, False)).scale(radius).turn(z=-90)


def emblem(size, colour=BONE):
    """The camp's sign, a pair of tusks, facing +x."""
    outline = [(0.12, -0.5), (0.42, -0.36), (0.54, 0.04), (0.36, 0.55), (0.3, 0.08), (0.1, -0.14)]
    return decal(outline, colour).paired().scale(size)


def axe(length):
    """An upright axe with its two blades along z."""
    edge = [(0.3, 0.98), (0.38, 0.82), (0.3, 0.62)]
    root = [(x, y, 0) for x in (-0.04, 0.04) for y in (0.74, 0.88)]
    blade = hull(root + [(0, y, z) for z, y in edge], palette.STEEL)
    return (beam((0, 0, 0), (0, 1, 0), 0.06, palette.WOOD_DARK) + blade.paired()).scale(length)
