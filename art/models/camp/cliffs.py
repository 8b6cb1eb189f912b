"""Crags and mountains, and the tunnels that lead into them."""

import numpy as np

from .. import layout
from ..kit import polar
from . import huts, plants, roads
from .building_site import WALL_ENDS

CRAG_RADIUS, CRAG_HEIGHT = 12, 10

# Each as (x, z, scale).
BEHIND_THE_PASS = ((-197, -30, 1.8), (-204, -62, 1.9), (-208, -8, 1.6), (-194, 16, 1), (-196, -90, 1.2))
BESIDE_THE_PASS = ((-183, -57, 1.3), (-186, -4, 1.2), (-170, 8, 0.55), (-166, -54, 0.5))
AT_THE_MINE = ((5, -201, 1.5), (24, -196, 0.9))
IN_THE_WOODS = ((-250, -170, 1.3), (-80, 130, 1.2), (-280, 110, 1.4), (20, 170, 1.2), (-30, -260, 1.4))
AT_A_WALL_END = ((-2, 7, 1), (11, 17, 0.7), (-10, 24, 1.2))  # From the end of the wall, with z leading on.

MINE_MOUTH = (5, -180)
PEAKS = ((-252, -52, 34), (-262, -100, 26), (-290, -20, 28), (-320, -150, 36), (-340, 40, 30))  # (x, z, radius)


def raise_on(site, kinds):
    _crags(site, kinds)
    for seed, (x, z, radius) in enumerate(PEAKS):
        site.erect(plants.peak(radius, radius * 1.25, seed), (x, z))

    # Vehicles that are away wait in these, out of sight.
    tunnel = huts.mine_mouth(10, 12)
    for x, _ in layout.VEHICLES.values():
        site.put(tunnel, (x, roads.TRACK_END_Z + 4), -90)
    site.put(huts.mine_mouth(), MINE_MOUTH, -90)


def _crags(site, kinds):
    wall_ends = [
        (layout.WALL_X + x, end + np.sign(end) * z, scale) for end in WALL_ENDS for x, z, scale in AT_A_WALL_END
    ]
    tunnels = [(x, roads.TRACK_END_Z - 24, 1.9) for x, _ in layout.VEHICLES.values()]
    places = [*BEHIND_THE_PASS, *BESIDE_THE_PASS, *AT_THE_MINE, *IN_THE_WOODS, *wall_ends, *tunnels]
    shapes = [plants.crag(CRAG_RADIUS, CRAG_HEIGHT, seed) for seed in range(4)]
    for index, (x, z, scale) in enumerate(places):
        radius = CRAG_RADIUS * scale
        site.put(shapes[index % len(shapes)], (x, z), 53 * index, scale)
        site.put(kinds.rocks[index % 3], np.add((x, z), polar(radius, 60)[::2]), 70 * index, 1.3)
        site.claim((x, z), radius - 1)
        for tree in range(int(2.2 * scale**2)):
            spot = np.add((x, z), polar(radius * (0.15 + 0.09 * (tree % 4)), 137 * (tree + index))[::2])
            site.put(kinds.pines[tree % 3], spot, 40 * tree, 0.62 + 0.08 * (tree % 3), CRAG_HEIGHT * scale)
