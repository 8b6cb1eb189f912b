"""The flat ground: meadow, forest floor, beach and lake."""

import functools

import numpy as np

from ..kit import Mesh, disc, join, palette, polar
from ..kit.palette import GRASS, ROAD, SAND, mix, rgb, shade
from . import fields, roads
from .fields import X, Z, noise, patch, sample
from .forms import at

SEA_LEVEL = -0.9
BEACH_WIDTH = 10
SIGHT_MARGIN = 14
PATCH_Y, YARD_Y = 0.02, 0.03
MEADOW = rgb(0xA9D86C)
FOREST_FLOOR = rgb(0x84BF58)
LAKE = (-132, 68)


@functools.cache
def beach():
    return fields.shore_x(Z) - BEACH_WIDTH - X


@functools.cache
def lake():
    pools = fields.lane([(-146, 72), (-122, 64)], 30), fields.round_area((-150, 92), 13)
    return fields.rounded(fields.union(pools), 4) + 1.1 * noise(14, seed=3)


def coast_band(inner, outer, colour, step=3.0):
    """A strip along the whole coast. Each edge is (distance out to sea, y); a distance may be a function of z."""
    z = np.arange(*fields.Z_RANGE, step)
    land_side, sea_side = (
        np.column_stack([fields.shore_x(z) + (offset(z) if callable(offset) else offset), np.full_like(z, y), z])
        for offset, y in (inner, outer)
    )
    quads = zip(land_side, land_side[1:], sea_side[1:], sea_side)
    return Mesh([((a, b, c), (a, c, d)) for a, b, c, d in quads], colour)


def surface(forest, yards):
    """`forest` is the field of the woods, and `yards` that of the bare earth round tents and fires."""
    dry = np.maximum(fields.in_sight() - SIGHT_MARGIN, -beach() - 3)
    inland = np.maximum(dry, 3 - beach())
    trodden = fields.rounded(yards) + 0.4 * noise(7, seed=4)
    floor = np.maximum.reduce([forest, inland, 1 - trodden])
    meadow = np.maximum.reduce([4 * (0.55 - noise(13, seed=5)), inland, 2 - forest, 1.5 - trodden, 1 - roads.paved()])
    return join(
        [
            patch(dry, GRASS, 0, 4, 13).mottled(0.012),
            patch(floor, FOREST_FLOOR, PATCH_Y, 4, 14).mottled(0.018),
            patch(meadow, MEADOW, PATCH_Y, 3.2),
            patch(np.maximum(trodden, 2 - beach()), mix(ROAD, GRASS, 0.14), YARD_Y, 2.6),
            _sand(),
            _lake(),
            roads.surface(),
        ]
    )


def _sand():
    def edge(z):
        return -BEACH_WIDTH + 0.9 * np.sin(z / 3.7) * np.sin(z / 11)

    return (
        coast_band((lambda z: edge(z) - 1.1, PATCH_Y), (edge, PATCH_Y), mix(GRASS, SAND, 0.5))
        + coast_band((edge, PATCH_Y), (-4.5, PATCH_Y), SAND).mottled(0.008)
        + coast_band((-4.5, PATCH_Y), (-2, -0.45), shade(SAND, 0.95))
        + coast_band((-2, -0.45), (1.5, SEA_LEVEL - 0.3), rgb(0xDCC48A))
    )


def _lake():
    rims = ((2.5, SAND, 0.04), (0, palette.WHITE, 0.06), (-0.7, palette.SEA_SHALLOW, 0.08), (-5, palette.SEA, 0.1))
    water = join(patch(lake() - reach, colour, y, 3) for reach, colour, y in rims)
    spots = [np.add(LAKE, polar(9 + 3 * (index % 5), 67 * index)[::2]) for index in range(18)]
    pad = disc(0.9, palette.LEAF, 6, 0.115)
    return water + join(pad.move(*at(spot)) for spot in spots if -5 < sample(lake(), spot) < -1.5)
