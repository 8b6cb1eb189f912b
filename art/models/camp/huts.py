"""Tents and the lesser buildings. Each stands on the origin with its door toward +x."""

import numpy as np

from ..kit import beam, hull, join, lathe, sail, taper
from ..kit.palette import BANNER, BONE, FLAME, FLAME_CORE, GOLD, STONE, STONE_DARK, STRAW, WOOD, WOOD_DARK, shade
from . import props
from .forms import (
    DARK,
    HIDE,
    LOG,
    MOSS,
    OCHRE,
    PLANK,
    SLATE,
    TEAL,
    around,
    axe,
    block,
    decal,
    log,
    pole,
    shield,
    skull,
    striped,
    tusk,
)
from .plants import CLIFF

TOWER_HEIGHT = 17.5
LIGHTHOUSE_HEIGHT = 14.4


def doorway(width, height, colour=DARK):
    """A dark opening with its shoulders cut off, facing +x."""
    half = width / 2
    return decal(
        [(-half, 0), (half, 0), (half, height * 0.7), (half / 2, height), (-half / 2, height), (-half, height * 0.7)],
        colour,
    )


def window(width=1.2, height=1.5):
    """A lit window, facing +x."""
    frame = doorway(width + 0.5, height + 0.5, WOOD_DARK).move(y=-0.25)
    return frame + doorway(width, height, FLAME_CORE).unlit().move(x=0.03)


def masonry(length, height, width, colour=STONE, course=1.6, seed=0):
    """A block of stonework, with single stones picked out on the two sides that the camera sees."""
    random = np.random.RandomState(seed)

    def stones(span):
        for y in np.arange(0.2, height - course * 0.7, course):
            for z in np.arange(-span / 2 + random.uniform(0.2, 1.8), span / 2 - 2, 3.1):
                outline = [(z, y), (z + 1.9, y), (z + 1.9, y + course * 0.65), (z, y + course * 0.65)]
                yield decal(outline, shade(colour, random.choice((0.86, 0.92, 1.1))))

    faces = join(stones(width)).move(x=length / 2 + 0.03) + join(stones(length)).move(x=width / 2 + 0.03).turn(y=-90)
    return block(length, height, width, colour) + faces


def gable_roof(length, width, height, colour, rows=3):
    """Overlapping rows of shingles under a ridge log along x, with crossed horns at the front."""
    pieces = [taper((length - 1.6, width - 1), (length - 1.6, 0.05), height - 0.4, PLANK).floorless()]
    for row in range(rows):
        low, high = row / rows, (row + 1) / rows
        eave, top = (height * low + 0.25, width / 2 * (1 - low)), (height * high, width / 2 * (1 - high))
        edges = np.linspace(-length / 2, length / 2, round(length / 2.2) + 1)
        for index, (back, front) in enumerate(zip(edges, edges[1:])):
            tone = shade(colour, 0.94 + 0.05 * row + 0.06 * ((index + row) % 2))
            pieces.append(sail([(back, *eave), (front, *eave), (front, *top), (back, *top)], tone).paired())
    board = beam((length / 2, 0.1, width / 2), (length / 2, height + 1.2, -width * 0.6 / height), 0.5, WOOD_DARK)
    return join(pieces) + log(length + 0.6, 0.4, WOOD_DARK).move(y=height) + board.paired()


def yurt(colour=BANNER, stripe=None):
    """A round tent, 13 across."""
    wall = lathe([(5.5, 0), (5.45, 0.7), (5.2, 3.8)], [WOOD, HIDE], 10, caps=(False, False)).mottled(0.02)
    roof = lathe([(6.4, 3), (6.4, 3.7), (3.2, 5.7), (0.9, 8.4)], colour, 10, caps=(False, False))
    crown = lathe([(1.2, 8), (1, 8.7)], WOOD_DARK, 5) + around(pole((-0.3, 8.4, 0), (0.9, 10.2, 0), 0.26, BONE), 4, 0)
    porch = taper((2, 3.6), (2, 2.4), 3.7, HIDE).floorless().paint_top(colour).move(x=5.6) + doorway(2.2, 3.1).move(
        x=6.63
    )
    fang = tusk(4.6, 0.42, 50).turn(y=90).move(6.9, 0, 2.2).paired()
    return wall + striped(roof, stripe or shade(colour, 0.88), 10) + crown + porch + fang


def tepee(colour=BANNER):
    profile = [(3.9, 0), (3.4, 1.2), (2.95, 2.3), (1.5, 5.8), (0.4, 8.4)]
    cover = lathe(profile, [HIDE, colour, HIDE, colour], 7, caps=(False, False)).mottled(0.02)
    door = decal([(-1.2, 0), (1.2, 0), (0, 4)], DARK).turn(z=20.5).move(x=3.58)
    return cover + door + around(pole((-0.4, 7.8, 0), (0.9, 10.2, 0), 0.22), 4, 0)


def ridge_tent(colour=OCHRE):
    edges = np.linspace(-3.5, 3.5, 6)
    panels = (
        sail([(back, 0, 3.3), (front, 0, 3.3), (front, 4.4, 0), (back, 4.4, 0)], HIDE if index % 2 else colour)
        for index, (back, front) in enumerate(zip(edges, edges[1:]))
    )
    front = decal([(-3.3, 0), (3.3, 0), (0, 4.4)], HIDE).move(x=3.3) + decal(
        [(-1.3, 0), (1.3, 0), (0, 3.5)], DARK
    ).move(x=3.34)
    poles = join(pole((x, 0, 3.5), (x, 5.5, -0.7), 0.28) for x in (-3.5, 3.6))
    return (join(panels) + poles).paired() + front + pole((-4, 4.55, 0), (4.2, 4.55, 0), 0.3)


def watchtower():
    deck = 9
    leg = beam((0, 0, 0), (-0.8, deck + 4.4, 0), 0.85, LOG, 5, caps=(False, False))
    braces = pole((2.3, 1.2, -2.3), (2, deck - 1, 2), 0.36, WOOD).paired()
    parapet = taper((5.6, 5.6), (6.4, 6.4), 2, PLANK).paint_top(WOOD_DARK).move(y=deck)
    rim = beam((3.2, deck + 2, -3.4), (3.2, deck + 2, 3.4), 0.45, WOOD_DARK) + shield(1, BANNER).move(3.1, deck + 0.8)
    roof = lathe([(5.3, deck + 3.9), (5.3, deck + 4.3), (2.2, deck + 6), (0, TOWER_HEIGHT)], BANNER, 4)
    horns = around(tusk(1.8, 0.3, -60, sides=4).turn(z=-70), 4, 5, deck + 4.2, 45)
    return around(leg, 4, 3.4, start=45) + around(braces + rim, 4, 0) + parapet + roof + horns


def tavern():
    """Where recruits who were turned away console themselves."""
    walls = masonry(13, 2, 11) + block(12.6, 4.2, 10.6, HIDE).move(y=2)
    timbers = join(block(0.7, 4.2, 0.7, WOOD_DARK).move(x, 2, z) for x in (-6.1, -2, 2, 6.1) for z in (-5.1, 5.1))
    door = doorway(5, 5.9, WOOD_DARK).move(x=6.56) + doorway(4, 5.3).move(x=6.6)
    windows = join(window().move(5.33, 3, z).turn(y=90) for z in (-4, 0, 4)).paired()
    chimney = masonry(2.2, 12.5, 2.2, STONE_DARK).move(-3.5, 0, 2.5).paint_top(DARK)
    mug = lathe([(0.8, 0), (0.8, 1.5), (1, 1.6), (0.6, 2.2)], [GOLD, BONE, BONE], 6) + beam(
        (0, 0.3, 1.1), (0, 1.3, 1.1), 0.4, GOLD
    )
    roof = gable_roof(15, 14, 5.5, TEAL).move(y=5.8)
    return walls + timbers + door + windows + chimney + roof + mug.move(7.2, 6.6) + props.barrels().move(8.4, 0, 5.4)


def smithy():
    furnace = masonry(4.5, 4.2, 5, STONE_DARK).move(x=-2) + taper((4.5, 5), (2.2, 2.2), 3, STONE_DARK).move(-2, 4.2)
    chimney = masonry(2.2, 4.6, 2.2, STONE_DARK, seed=2).paint_top(DARK).move(-2, 7.2)
    glow = doorway(3, 2.4, FLAME).unlit().move(0.32, 0.8) + doorway(1.8, 1.4, FLAME_CORE).unlit().move(0.36, 0.8)
    posts = join(pole((x, 0, z), (x, 5, z), 0.55) for x in (-4, 2.5) for z in (-9, -3.2))
    shed = posts + gable_roof(8.5, 8, 2.8, SLATE, 2).move(-0.7, 4.8, -6.2) + props.barrels().move(-0.5, 0, -6)
    return furnace + chimney + glow + shed + props.anvil().move(x=4) + axe(4).turn(z=15).move(1.3, 0, 3.2)


def longhouse(colour=STRAW):
    courses = np.arange(0.6, 4.4, 1.15)
    sides = join(log(15, 0.6, shade(LOG, 1 + 0.08 * (row % 2))).move(0, y, 4) for row, y in enumerate(courses))
    front = join(log(9.6, 0.6).turn(y=90).move(6.6, y + 0.3) for y in courses)
    door = doorway(3.8, 4.4, PLANK).move(x=7.25) + doorway(2.8, 3.9).move(x=7.3)
    roof = gable_roof(16, 11.5, 4.8, colour).move(y=4.2)
    return block(13, 4.4, 7.6, WOOD_DARK) + sides.paired() + front + door + roof + skull().move(7.5, 5)


def stall(colour=TEAL):
    edges = np.linspace(-3, 3, 7)
    awning = join(
        sail([(2.4, 4.3, a), (-2, 5.6, a), (-2, 5.6, b), (2.4, 4.3, b)], tone)
        + sail([(2.4, 4.3, a), (2.4, 4.3, b), (2.4, 3.5, (a + b) / 2)], tone)
        for a, b, tone in zip(edges, edges[1:], (colour, BONE) * 3)
    )
    posts = (pole((2, 0, 2.8), (2, 4.4, 2.8), 0.3) + pole((-1.8, 0, 2.8), (-1.8, 5.5, 2.8), 0.3)).paired()
    wares = join(props.pumpkin().place((1.9, 1.6, z), 0, 0.7) for z in (-1.7, 0, 1.7))
    return awning + posts + block(2, 1.6, 5.4, PLANK).move(x=1.8) + wares


def mine_mouth(width=7, height=6.5):
    """A timbered tunnel that runs 14 back from x = 0, to be set into a crag."""
    half = width / 2
    face = [(0, 0, half + 2.6), (0, height * 0.8, half + 2), (0, height + 1.8, half * 0.6)]
    body = [
        (-5, 0, half + 5.5),
        (-4, height * 0.7, half + 4),
        (-4, height + 3.2, half),
        (-14, 0, half + 5),
        (-14, height + 3.2, half + 2),
    ]
    rock = hull([(x, y, z * side) for x, y, z in face + body for side in (1, -1)], CLIFF).floorless().mottled(0.04)
    bore = rock.paint_top(MOSS) + doorway(width + 1, height + 0.4).move(x=0.04)
    post = beam((0.4, 0, width / 2 + 0.4), (0.4, height, width / 2), 1, LOG).paired()
    lintel = log(width + 3, 0.7).turn(y=90).move(0.5, height + 0.3)
    return bore + post + lintel + skull().move(1, height + 0.2)


def lighthouse():
    profile = [(3.2, 0), (2.9, 3.3), (2.6, 6.6), (2.3, 9.9), (2.1, 12.6), (3.2, 13.6), (3.2, LIGHTHOUSE_HEIGHT)]
    tower = lathe(profile, [BONE, BANNER, BONE, BANNER, WOOD_DARK, WOOD], 8, caps=(False, True)).paint_top(DARK)
    return (
        tower + around(tusk(3, 0.35, -50, sides=4), 6, 2.8, LIGHTHOUSE_HEIGHT) + doorway(1.6, 2.8).turn(z=4.8).move(x=3)
    )
