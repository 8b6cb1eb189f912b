"""Trees, rocks and all else that nobody built."""

import numpy as np

from ..kit import Mesh, beam, blob, circle, cone, disc, hull, join, lathe, loft, palette, polar
from ..kit.palette import mix, rgb, shade
from .forms import MOSS, around, log, tube

PINE_GREENS = (palette.PINE, rgb(0x2E8060), rgb(0x47A366))
LEAF_GREENS = (palette.LEAF, rgb(0x86C443))
AUTUMN = (rgb(0xF0A431), rgb(0xE2702F))
PETALS = (palette.WHITE, rgb(0xFFDD55), rgb(0xF58BA8), rgb(0xB48CF0))
ROCK = rgb(0xA9ACB6)
CLIFF = rgb(0xC2B4A3)


def trunk(radius, height):
    return lathe([(radius * 1.25, 0), (radius * 0.8, height)], palette.WOOD_DARK, 4, caps=(False, False))


def pine(colour=palette.PINE):
    """About 11 tall. Its tiers grow lighter toward the top."""
    tiers = ((3.5, 1.7, 5.0), (2.75, 4.3, 4.4), (1.9, 6.9, 4.2))
    crown = (
        cone(radius, height, shade(colour, 0.93 + 0.11 * index), 7).floorless().place((0, y, 0), 24 * index)
        for index, (radius, y, height) in enumerate(tiers)
    )
    return trunk(0.6, 2.4) + join(crown)


def oak(colour=palette.LEAF, seed=0):
    """About 9 tall."""
    crown = blob(3.5, colour, seed, 17, 0.1).scale(1, 0.85, 1).move(y=6.2)
    bough = blob(2.2, shade(colour, 1.08), seed + 1, 10, 0.1).move(1.7, 4.7, 1.7)
    return trunk(0.7, 4) + (crown + bough).mottled(0.03, seed)


def palm():
    stem = tube([(0, 0, 0), (0.3, 3, 0), (1.1, 6, 0), (2.2, 8.4, 0)], (0.65, 0.5, 0.42, 0.36), palette.WOOD)
    root, ridge, tip, left, right = (0, 0, 0), (2.3, 1.1, 0), (5, -0.9, 0), (2.4, 0.4, 1.1), (2.4, 0.4, -1.1)
    frond = Mesh([(root, left, ridge), (ridge, left, tip), (root, ridge, right), (ridge, tip, right)], rgb(0x4DAE4F))
    nuts = around(blob(0.45, palette.WOOD_DARK, points=6), 3, 0.55, -0.4)
    return stem + (around(frond.two_sided(), 7, 0).mottled(0.06) + nuts).move(2.2, 8.4)


def bush(colour=palette.LEAF, seed=0, berries=None):
    leaves = blob(1.6, colour, seed, 11).move(y=0.7) + blob(1.1, shade(colour, 1.1), seed + 1, 8).move(0.9, 0.5, -1.2)
    if berries:
        spots = leaves.centres()[leaves.facing((0.4, 1, 0.4), 0.45)][::2]
        leaves += join(cone(0.32, 0.45, berries, 3).floorless().move(*spot - (0, 0.08, 0)) for spot in spots)
    return _grounded(leaves)


def rock(seed=0):
    """A boulder about 3 across, with a smaller one beside it."""
    stones = blob(1.6, ROCK, seed, 11, 0.2).scale(1.1, 0.85, 1).move(y=0.6)
    stones += blob(0.7, shade(ROCK, 0.92), seed + 1, 7, 0.2).move(1.7, 0.2, 1)
    return _grounded(stones).mottled(0.04, seed)


def crag(radius, height, seed=0):
    """An outcrop with a flat, grassy top, shouldered by lower ones."""
    random = np.random.RandomState(seed)
    mesh = _pillar(radius * 0.82, height, random)
    for angle in np.arange(0, 360, 72) + random.uniform(-22, 22, 5):
        shoulder = _pillar(radius * random.uniform(0.3, 0.45), height * random.uniform(0.3, 0.8), random)
        mesh += shoulder.move(*polar(radius * 0.68, angle))
    return mesh


def _pillar(radius, height, random):
    sides = 7 if radius > 6 else 5
    plan = np.array(circle(radius, sides, start=random.uniform(0, 90))) * random.uniform(0.85, 1.15, (sides, 1))
    foot, waist, brow, turf, top = (
        plan * width + (0, level, 0)
        for width, level in ((1.05, 0), (0.95, height / 2), (0.84, height - 0.9), (0.88, height - 0.6), (0.8, height))
    )
    waist += random.uniform(-0.09, 0.09, waist.shape) * (radius, height * 2, radius)
    brow[:, 1] -= random.uniform(0, 0.07, sides) * height
    rock_face = loft([foot, waist, brow], shade(CLIFF, random.uniform(0.95, 1.05)), (False, False)).mottled(0.05)
    return rock_face + loft([brow, turf, top], MOSS, caps=(False, True))


def peak(radius, height, seed=0):
    """A mountain with snow on its summit, and lesser tops that break its outline."""
    random = np.random.RandomState(seed)
    mesh = _summit(radius * 0.78, height, 12, palette.WHITE, random)
    for angle in np.arange(0, 360, 90) + random.uniform(-30, 30, 4):
        size = random.uniform(0.36, 0.5)
        shoulder = _summit(radius * size, height * size * 1.35, 8, shade(ROCK, 1.08), random)
        mesh += shoulder.move(*polar(radius * (1 - size), angle))
    return mesh.mottled(0.04, seed)


def _summit(radius, height, sides, cap, random):
    ridges = 1 + 0.1 * (-1) ** np.arange(sides) + random.uniform(-0.08, 0.08, sides)
    rings = []
    for width, level in ((1, 0), (0.8, 0.13), (0.6, 0.38), (0.4, 0.62), (0.2, 0.84)):
        points = np.array(circle(radius * width, sides)) * (ridges + random.uniform(-0.05, 0.05, sides))[:, None]
        points[:, 1] = height * (level + min(level, 0.06) * random.uniform(-1, 1, sides))
        rings.append(points)
    bands = [mix(MOSS, palette.PINE, 0.3), mix(ROCK, CLIFF), ROCK, cap, cap]
    return loft([*rings, [(0, height, 0)]], bands, caps=(False, False))


def tuft(colour=rgb(0x7DBB4B)):
    blades = ((-0.5, 0.9, 0.5), (0, 1.3, 0), (0.5, 0.9, -0.55))
    return join(beam((x / 3, 0, z / 3), (x, y, z), 0.28, colour, 3, 0, (False, False)) for x, y, z in blades)


def flowers(colour):
    """Three blooms. They lie flat, so they cast no shadow."""
    bloom = disc(0.42, colour, 5, 0.08) + disc(0.17, palette.GOLD, 3, 0.1)
    return join(bloom.place(spot, 40 * i) for i, spot in enumerate(((0, 0, 0), (1.3, 0, 0.6), (0.1, 0, 1.5))))


def toadstools():
    cap = lathe([(0.85, 0.8), (0.55, 1.3), (0, 1.45)], [palette.BANNER, mix(palette.BANNER, palette.WHITE, 0.3)], 6)
    one = lathe([(0.3, 0), (0.24, 0.9)], palette.BONE, 4, caps=(False, False)) + cap.floorless()
    return one + one.place((0.9, 0, 0.9), 30, 0.6)


def stump():
    return lathe([(1.25, 0), (0.9, 0.4), (0.85, 1.2)], palette.WOOD, 6).floorless().paint_top(palette.WOOD_CUT)


def fallen_trunk():
    return log(6, 0.8).move(y=0.7) + beam((0.5, 1.2, 0), (1.4, 2.3, 0.4), 0.45, palette.WOOD_DARK)


def reeds():
    stalks = ((0, 0, 2.6), (0.7, 0.4, 2), (-0.3, 0.7, 2.2))
    stalk = beam((0, 0, 0), (0, 0.75, 0), 0.14, palette.LEAF, 3, caps=(False, False))
    head = beam((0, 0.72, 0), (0, 1, 0), 0.28, palette.WOOD_DARK, 3, caps=(False, True))
    return join((stalk + head).scale(1, height, 1).move(x, 0, z) for x, z, height in stalks)


def starfish():
    arms = [polar(0.9 if index % 2 else 0.35, 36 * index) for index in range(10)]
    return loft([arms, [(0, 0.25, 0)]], rgb(0xF5805A), caps=(False, False))


def standing_stone(height, seed=0):
    random = np.random.RandomState(seed)
    corners = [(x * w, y, z * w) for y, w in ((0, 1), (height, 0.7)) for x in (-0.9, 0.9) for z in (-1.4, 1.4)]
    return _grounded(hull(corners + random.uniform(-0.3, 0.1, (8, 3)), ROCK)).paint_top(MOSS)


def _grounded(mesh):
    """Cut off at the ground."""
    flattened = mesh.warp(lambda x, y, z: (x, np.maximum(y, 0), z))
    return flattened.only(flattened.corners[..., 1].max(axis=1) > 0)
