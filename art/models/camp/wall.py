"""The palisade with its gateways and towers. What opens, lights up or unlocks is in `gates`."""

import numpy as np

from .. import layout
from ..kit import beam, join, lathe, palette
from ..kit.palette import BANNER, IRON, STONE, WOOD_CUT, WOOD_DARK, shade
from . import huts, props
from .building_site import WALL_ENDS
from .forms import LOG, log, pole, shield, stake

# The head of a queue waits on its gate's node, so the doors stand a little behind it.
WALL_LINE = layout.WALL_X - 2
OPENING = 5.4
LINTEL_Y = 6.9
MAIN_LINTEL_Y = 8.6
STAKE_SPACING = 1.25
TOWERS_Z = (-68, 17, -118, 52)


def lintel_height(gate):
    return MAIN_LINTEL_Y if gate == "G0" else LINTEL_Y


def raise_on(site):
    gateway, main_gateway = _gateway(LINTEL_Y, 0.7), _gateway(MAIN_LINTEL_Y, 0.9) + _main_gate_dress()
    for gate, z in layout.GATE_Z.items():
        site.put(main_gateway if gate == "G0" else gateway, (WALL_LINE, z))

    gaps = sorted(layout.GATE_Z.values())
    clearance = OPENING / 2 + 1.3
    starts, ends = [WALL_ENDS[0], *np.add(gaps, clearance)], [*np.subtract(gaps, clearance), WALL_ENDS[1]]
    for start, end in zip(starts, ends):
        site.put(_palisade(start, end), (WALL_LINE, 0))

    tower = huts.watchtower()
    for z in TOWERS_Z:
        site.put(tower, (WALL_LINE, z))
        site.claim((WALL_LINE, z), 5)
        site.put(pole((0, 0, 0), (0, 4.4, 0), 0.26), (WALL_LINE, z), y=huts.TOWER_HEIGHT - 0.6)
        site.animate("CampFlag", (WALL_LINE, z), huts.TOWER_HEIGHT + 3.7, scale=0.9)


def _palisade(start, end):
    random = np.random.RandomState(abs(round(start)))
    count = max(1, round((end - start) / STAKE_SPACING))
    stakes = join(
        stake(0.74, random.uniform(5, 6.1), shade(LOG, random.uniform(0.92, 1.14))).place((0, 0, z), random.uniform(0, 72))
        for z in start + (np.arange(count) + 0.5) * (end - start) / count
    )
    rails = join(pole((0.75, y, start), (0.75, y, end), 0.4) for y in (1.3, 3.6))
    colours = (BANNER, palette.BONE, palette.GOLD)
    shields = join(shield(1, colours[i % 3]).move(0.95, 2.6, z) for i, z in enumerate(np.arange(start + 13, end - 9, 9)))
    return stakes + rails + shields


def _gateway(height, radius):
    profile = [(radius + 0.35, 0), (radius + 0.2, 1.1), (radius, 1.1), (radius, 4.2), (radius, 4.7), (radius, height + 0.9)]
    post = lathe(profile, [STONE, STONE, WOOD_DARK, IRON, WOOD_DARK], 6, caps=(False, True))
    post = post.paint(WOOD_CUT, post.centres()[:, 1] > height + 0.8).move(z=OPENING / 2 + radius - 0.05)
    return post.paired() + log(OPENING + 4 * radius + 0.2, 0.55).turn(y=90).move(0.2, height)


def _main_gate_dress():
    transom = beam((0, 6.4, -OPENING / 2), (0, 6.4, OPENING / 2), 0.6, WOOD_DARK)
    bars = join(pole((0, 6.4, z), (0, MAIN_LINTEL_Y, z), 0.4, LOG) for z in np.linspace(-2, 2, 5))
    return transom + bars + props.drape(1.7, 4, BANNER).move(1.05, MAIN_LINTEL_Y - 0.6, OPENING / 2 + 0.9).paired()
