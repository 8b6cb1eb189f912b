"""The pier. Orcs walk at y = 0, so its deck is level with the land and the sea lies below."""

import numpy as np

from .. import layout
from ..kit import box, join, lathe, palette, prism, ring
from ..kit.palette import GOLD, ROPE, WOOD_CUT, WOOD_DARK, shade
from . import props
from .forms import LOG, PLANK, pole, rope, skull
from .land import SEA_LEVEL

DECK_TOP = 0.1
PLANK_WIDTH = 1.25
BELL_POST = (layout.PIER_X[1] - 0.8, layout.AVENUE_Z + 5)


def pier():
    """In its place in the world."""
    start, end = layout.PIER_X
    half = layout.PIER_WIDTH / 2
    piles = np.linspace(start + 5, end - 0.5, 5)
    posts = join(_pile().move(x, 0, half).paired() for x in piles)
    ropes = join(rope((a, 1.3, half), (b, 1.3, half), 0.55) for a, b in zip(piles[:3], piles[1:]))
    landing_stage = _deck(end - 7.5, end, 5).move(0, -0.04, half + 2.5) + join(
        _pile().move(x, 0, half + 5) for x in (end - 7, end - 0.5)
    )
    cargo = props.crate().place((end - 5.5, DECK_TOP, half + 3), 15) + props.barrel().move(
        end - 3.2, DECK_TOP, half + 3.7
    )
    whole = _deck(start, end, layout.PIER_WIDTH) + posts + ropes + landing_stage + cargo
    return whole.move(z=layout.AVENUE_Z) + _bell().move(BELL_POST[0], 0, BELL_POST[1])


def _deck(start, end, width):
    random = np.random.RandomState(0)
    planks = (
        box(PLANK_WIDTH - 0.12, 0.35, width + random.uniform(-0.1, 0.5), shade(PLANK, random.uniform(0.9, 1.06)))
        .floorless()
        .move(x, DECK_TOP - 0.35, random.uniform(-0.15, 0.15))
        for x in np.arange(start, end, PLANK_WIDTH) + PLANK_WIDTH / 2
    )
    return join(planks) + box(end - start, 0.5, width - 0.6, WOOD_DARK).move((start + end) / 2, -0.6)


def _pile():
    profile = [(0.5, SEA_LEVEL), (0.5, 0.9), (0.58, 1.0), (0.58, 1.35), (0.5, 1.4), (0.5, 1.9)]
    post = lathe(profile, [LOG, ROPE, ROPE, ROPE, LOG], 5, caps=(False, True)).paint_top(WOOD_CUT, 0.99)
    return post + ring(0.3, 0.95, palette.WHITE, 6, SEA_LEVEL + 0.05).unlit()


def _bell():
    gallows = (
        prism(0.4, 7, WOOD_DARK, 5) + pole((0, 6.3, 0), (0, 6.3, 2.6), 0.4) + pole((0, 4.8, 0), (0, 6.2, 1.3), 0.26)
    )
    bell = lathe([(0.85, 4.6), (0.55, 5), (0.45, 5.7), (0, 6.15)], GOLD, 7).move(z=2.1)
    return gallows + bell + skull().place((0, 6.9, 0), -30, 0.6)
