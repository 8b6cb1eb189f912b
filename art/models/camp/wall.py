"""The palisade with its gateways and towers. What opens, lights up or unlocks is in `gates`."""

import numpy as np

from .. import layout
from ..kit import beam, join, lathe, palette
from ..kit.palette import BANNER, IRON, STONE, STONE_DARK, WOOD_CUT, WOOD_DARK, shade
from . import huts, props
from .building_site import WALL_ENDS
from .forms import LOG, around, block, log, pole, shield, stake

# The head of a queue waits on its gate's node, so the doors stand a little behind it.
WALL_LINE = layout.WALL_X - 2
OPENING = 5.4
LINTEL_Y = 6.9
MAIN_LINTEL_Y = 8.6
STAKE_SPACING = 1.25
# Low bastions flank the gates, since a tower there would hide the golem and the dragon.
BASTIONS_Z = (-66.5, 15.5)
BASTION_HEIGHT = 7.5
TOWERS_Z = (-140, 58)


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

    bastion = _bastion()
    for z in BASTIONS_Z:
        site.put(bastion, (WALL_LINE, z))
        site.claim((WALL_LINE, z), 4)
        site.animate("CampFlame", (WALL_LINE, z), BASTION_HEIGHT + 1, scale=1.3)

    tower = huts.watchtower()
    for z in TOWERS_Z:
        site.put(tower, (WALL_LINE, z))
        site.claim((WALL_LINE, z), 5)
        site.put(pole((0, 0, 0), (0, 4.4, 0), 0.26), (WALL_LINE, z), y=huts.TOWER_HEIGHT - 0.6)
        site.animate("CampFlag", (WALL_LINE, z), huts.TOWER_HEIGHT + 3.7, scale=0.9)


def sample(reach):
    """The main gateway at the origin, with the palisade out to `reach` on either side."""
    wing = _palisade(OPENING / 2 + 1.3, reach)
    return _gateway(MAIN_LINTEL_Y, 0.9) + _main_gate_dress() + wing.paired()


def _bastion():
    top = BASTION_HEIGHT
    profile = [(3.8, 0), (3.3, 1.4), (3.2, 3.4), (3.1, top - 1.6), (3.7, top - 0.9), (3.7, top)]
    body = lathe(profile, [STONE_DARK, STONE, STONE, STONE_DARK, STONE], 8, caps=(False, True)).mottled(0.05)
    merlons = around(block(0.8, 1, 1.5, shade(STONE, 1.08)), 8, 3, top)
    return (
        body + merlons + props.brazier().place((0, top - 2.6, 0), 0, 1.3) + props.drape(2.2, 4.2).move(3.5, top - 0.8)
    )


def _palisade(start, end):
    random = np.random.RandomState(abs(round(start)))
    count = max(1, round((end - start) / STAKE_SPACING))
    stakes = join(
        stake(0.74, random.uniform(5, 6.1), shade(LOG, random.uniform(0.92, 1.14))).place(
            (0, 0, z), random.uniform(0, 72)
        )
        for z in start + (np.arange(count) + 0.5) * (end - start) / count
    )
    rails = join(pole((0.75, y, start), (0.75, y, end), 0.4) for y in (1.3, 3.6))
    colours = (BANNER, palette.BONE, palette.GOLD)
    shields = join(
        shield(1, colours[i % 3]).move(0.95, 2.6, z) for i, z in enumerate(np.arange(start + 13, end - 9, 9))
    )
    return stakes + rails + shields


def _gateway(height, radius):
    profile = [
        (radius + 0.35, 0),
        (radius + 0.2, 1.1),
        (radius, 1.1),
        (radius, 4.2),
        (radius, 4.7),
        (radius, height + 0.9),
    ]
    post = lathe(profile, [STONE, STONE, WOOD_DARK, IRON, WOOD_DARK], 6, caps=(False, True))
    post = post.paint(WOOD_CUT, post.centres()[:, 1] > height + 0.8).move(z=OPENING / 2 + radius - 0.05)
    return post.paired() + log(OPENING + 4 * radius + 0.2, 0.55).turn(y=90).move(0.2, height)


def _main_gate_dress():
    transom = beam((0, 6.4, -OPENING / 2), (0, 6.4, OPENING / 2), 0.6, WOOD_DARK)
    bars = join(pole((0, 6.4, z), (0, MAIN_LINTEL_Y, z), 0.4, LOG) for z in np.linspace(-2, 2, 5))
    return transom + bars + props.drape(1.7, 4, BANNER).move(1.05, MAIN_LINTEL_Y - 0.6, OPENING / 2 + 0.9).paired()
