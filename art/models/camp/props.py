"""The camp's furniture. Each piece stands on the origin and faces +x."""

import numpy as np

from ..kit import Mesh, beam, blob, box, cone, disc, hull, join, lathe, palette, polar, prism, sail, taper
from ..kit.palette import BANNER, BONE, GOLD, INK, IRON, STONE, STRAW, WOOD, WOOD_DARK, rgb, shade
from .forms import (
    DARK,
    HIDE,
    LOG,
    OCHRE,
    PLANK,
    TEAL,
    around,
    axe,
    block,
    decal,
    emblem,
    hanging,
    log,
    pole,
    rope,
    shield,
    skull,
    stake,
    striped,
    tube,
    tusk,
)

BRAZIER_HEIGHT = 2.9
FLAGPOLE_HEIGHT = 10


def barrel():
    profile = [(0.8, 0), (1, 0.65), (1.02, 0.9), (1, 1.5), (0.8, 2.1)]
    return lathe(profile, [WOOD, IRON, WOOD, WOOD], 6, caps=(False, True)).paint_top(PLANK)


def crate():
    face = decal([(-0.7, 0.3), (0.7, 0.3), (0.7, 1.7), (-0.7, 1.7)], LOG)
    brace = decal([(-0.7, 0.3), (-0.4, 0.3), (0.7, 1.4), (0.7, 1.7), (0.4, 1.7), (-0.7, 0.6)], PLANK).move(x=0.02)
    return block(2, 2, 2, PLANK) + around(face + brace, 4, 1.02)


def sack():
    return lathe([(0.7, 0), (0.95, 0.7), (0.25, 1.55), (0.45, 1.9)], HIDE, 5, caps=(False, True))


def supplies():
    crates = crate().place((-0.8, 0, -1.2), 10) + crate().place((-0.8, 2, -1.2), 40, 0.7)
    return crates + barrel().move(-0.4, 0, 1.4) + sack().move(1.4, 0, 0)


def barrels():
    return join(barrel().place(polar(1.25, 120 * index), 25 * index) for index in range(3))


def log_pile():
    places = [(0.65, z) for z in (-1.4, 0, 1.4)] + [(1.85, z) for z in (-0.7, 0.7)] + [(3.05, 0)]
    return join(
        log(5.5, 0.66, shade(LOG, 1 + 0.06 * (i % 3))).move(0.3 * (i % 2), y, z) for i, (y, z) in enumerate(places)
    )


def haystack():
    stack = lathe([(2.2, 0), (2.4, 1.4), (1.6, 3), (0, 4.2)], STRAW, 7, caps=(False, False)).mottled(0.05)
    return stack + pole((0, 4, 0), (0, 5.2, 0), 0.25)


def weapon_rack():
    frame = stake(0.25, 3.8, WOOD_DARK, 4).move(z=2.3).paired() + pole((0, 2.7, -2.3), (0, 2.7, 2.3), 0.3, WOOD)
    spear = pole((0, 0, 0), (0, 4, 0), 0.18) + cone(0.32, 1.1, palette.STEEL, 4).floorless().move(y=4)
    arms = spear.move(z=-1.5) + axe(4).move(z=0.1) + spear.move(z=1.6)
    return frame + arms.turn(z=14).move(x=0.95) + shield(1.1, BANNER).turn(z=20).move(1.2, 1.05, 2.6)


def wheel(radius, width=0.5):
    """A solid wheel on an axle along z, its hub toward +z."""
    profile = [(1, -width / 2), (1, width / 2), (0.78, width / 2), (0.25, width / 2), (0, width * 1.6)]
    return lathe([(r * radius, y) for r, y in profile], [IRON, WOOD_DARK, PLANK, IRON], 8).turn(x=90)


def cart():
    bed = taper((4.4, 2.6), (4.8, 3.2), 1.3, WOOD).paint_top(WOOD_DARK).move(y=1.2)
    shaft = pole((2, 1.4, 1), (5.4, 0.1, 0.8), 0.28)
    load = join(pumpkin().place((x, 2.4, z), 0, 0.9) for x, z in ((-1.3, 0.4), (0.2, -0.5), (1.3, 0.6)))
    return bed + (wheel(1.3).move(-0.3, 1.25, 1.85) + shaft).paired() + load


def pumpkin():
    body = lathe([(0.6, 0), (1, 0.55), (0.65, 1.15), (0, 1.1)], rgb(0xF58A2A), 6, caps=(False, False))
    return striped(body, rgb(0xE87720), 6) + cone(0.2, 0.6, palette.PINE, 3).floorless().move(y=1.05)


def well():
    wall = lathe([(2.1, 0), (2.1, 1.6), (1.5, 1.6), (1.5, 0.9)], STONE, 8, caps=(False, False)).mottled(0.07)
    frame = pole((0, 1.5, 1.8), (0, 4.8, 1.8), 0.4).paired() + log(3.6, 0.3).turn(y=90).move(y=3.6)
    roof = taper((3.6, 5), (0.1, 5), 1.5, BANNER).move(y=4.5)
    return wall + disc(1.55, palette.SEA, 8, 1) + frame + roof + barrel().place((2.7, 0, 1.2), 0, 0.5)


def hearth():
    """A ring of stones round burning logs. The flames are a model of their own."""
    stones = join(blob(0.55, STONE, index, 6).move(*polar(1.9, 45 * index, 0.25)) for index in range(8))
    return disc(1.8, DARK, 8, 0.1) + stones + around(beam((1.2, 0.2, 0), (0, 0.9, 0), 0.45, WOOD_DARK), 4, 0)


def campfire():
    """A hearth with a roast on the spit and logs to sit on."""
    spit = pole((0, 0, 2.6), (0, 3.9, 2.6), 0.28).paired() + pole((0, 3.6, -3.1), (0, 3.6, 3.1), 0.22, BONE)
    roast = blob(0.85, rgb(0xB9582E), 2, 10).scale(1, 1, 1.6).move(y=3.6)
    seat = log(4, 0.6).turn(y=90).move(5, 0.55)
    return hearth() + spit + roast + join(seat.turn(y=yaw) for yaw in (75, 175, 270))


def brazier():
    foot = lathe([(0.9, 0), (0.5, 0.6), (0.4, 1.9)], palette.STONE_DARK, 5, caps=(False, False))
    bowl = lathe([(0.4, 1.9), (1.15, 2.6), (1.15, BRAZIER_HEIGHT)], [IRON, GOLD], 6, caps=(False, True))
    return foot + bowl.paint_top(DARK)


def flagpole():
    foot = lathe([(0.9, 0), (0.6, 0.7)], STONE, 5, caps=(False, True))
    return foot + pole((0, 0, 0), (0, FLAGPOLE_HEIGHT, 0), 0.32) + cone(0.35, 1.1, GOLD, 4).move(y=FLAGPOLE_HEIGHT)


def drape(width, height, colour=BANNER):
    """A swallow-tailed banner hanging from the origin."""
    half = width / 2
    cloth = decal([(-half, 0), (half, 0), (half, -height), (0, -height * 0.8), (-half, -height)], colour)
    return cloth.two_sided() + emblem(width * 0.62).move(0.04, -height * 0.4)


def standard(colour=BANNER):
    frame = pole((0, 0, 0), (0, 8, 0), 0.35) + beam((0.2, 7.2, -1.6), (0.2, 7.2, 1.6), 0.3, WOOD)
    return frame + drape(2.6, 4.4, colour).move(0.4, 7.2) + skull().place((0.1, 7.5, 0), 0, 0.6)


def totem():
    heads = []
    for level, colour in enumerate((TEAL, OCHRE, BANNER)):
        eye = decal([(0.2, 1.5), (0.95, 1.85), (0.85, 1.25), (0.3, 1.2)], BONE).paired()
        mouth = decal([(-0.8, 0.35), (0.8, 0.35), (0.7, 0.85), (-0.7, 0.85)], DARK)
        fang = cone(0.2, 0.8, BONE, 3).floorless().move(0.1, 0.35, 0.55).paired()
        head = block(2.2, 2.2, 2.3, colour) + (eye + mouth + fang).move(x=1.13)
        heads.append(head.move(y=0.8 + 2.4 * level))
    wing = decal([(1, 6.2), (3.2, 6.8), (2.9, 7.2), (3.8, 7.9), (1, 7.6)], BONE).two_sided().paired()
    core = block(3, 0.8, 3, STONE) + block(1.8, 8, 1.8, WOOD_DARK)
    return core + join(heads) + wing + skull().move(y=7.9)


def war_drum():
    shell = lathe([(1.3, 0), (1.8, 1.2), (1.7, 2.1), (1.75, 2.4)], [BANNER, BANNER, BONE], 8, caps=(False, True))
    stick = pole((0.3, 2.5, 0.2), (1.9, 3, 1), 0.2) + blob(0.35, BONE, points=6).move(0.3, 2.6, 0.2)
    return striped(shell, shade(BANNER, 0.8), 8).paint_top(HIDE) + stick


def signpost():
    board = hull(
        [(x, y, z) for x in (0.15, 0.35) for z, y in ((-1, 0), (1, 0), (1.6, 0.45), (1, 0.9), (-1, 0.9))], PLANK
    )
    return stake(0.25, 5, WOOD_DARK, 4) + board.move(y=3.4) + board.paint(BANNER).scale(1, 1, -1).place((0, 2.3, 0), 25)


def fence(path, spacing=3.6):
    """Posts and two rails along (x, z) points."""
    pieces = [block(0.5, 2.3, 0.5, WOOD_DARK).move(path[0][0], 0, path[0][1])]
    for start, end in zip(path, path[1:]):
        posts = np.linspace(start, end, max(2, round(np.linalg.norm(np.subtract(end, start)) / spacing) + 1))
        pieces += [block(0.5, 2.3, 0.5, WOOD_DARK).move(x, 0, z) for x, z in posts[1:]]
        pieces += [pole((start[0], y, start[1]), (end[0], y, end[1]), 0.3, PLANK) for y in (0.9, 1.8)]
    return join(pieces)


def bunting(start, end, sag=1.0, colours=(BANNER, BONE, GOLD)):
    """A string of pennants between two points."""
    points = hanging(start, end, sag, round(np.linalg.norm(np.subtract(end, start)) / 1.4))
    pennants = (
        sail([a, b, (a + b) / 2 - (0, 1.3, 0)], colours[index % len(colours)])
        for index, (a, b) in enumerate(zip(points, points[1:]))
    )
    return join(pennants) + rope(start, end, sag, 0.12, WOOD_DARK, 4)


def drying_rack():
    frame = join(pole((x, 0, 2.6), (-x / 4, 4.2, 2.6), 0.26) for x in (-1, 1)).paired()
    fish = decal([(0, 0), (0.4, 0.6), (0.1, 1.5), (0.35, 1.9), (-0.35, 1.9), (-0.1, 1.5), (-0.4, 0.6)], rgb(0x9CC4D8))
    catch = join(fish.two_sided().move(0, 1.6, z) for z in (-1.6, -0.55, 0.55, 1.6))
    return frame + pole((0, 3.6, -3), (0, 3.6, 3), 0.24, WOOD) + catch


def stretched_hide():
    frame = stake(0.25, 4.8, WOOD_DARK, 4).move(z=2).paired() + pole((0, 4, -2.3), (0, 4, 2.3), 0.26, WOOD)
    half = [(0, 3.7), (0.8, 3.5), (1.9, 3.9), (1.2, 2.7), (1.2, 1.9), (1.9, 0.7), (0.7, 1.1), (0, 0.7)]
    return frame + decal(half, rgb(0xC98F56)).paired().two_sided() + emblem(1.2, BANNER).move(0.04, 2.3)


def rowboat():
    plan = [(-3.2, 0.8), (-1, 1.5), (1.4, 1.3), (3.6, 0)]
    shell = hull([(x * w, y, z * w * side) for x, z in plan for side in (1, -1) for y, w in ((0, 0.7), (1.3, 1))], TEAL)
    seats = join(block(0.7, 0.15, 2.6, PLANK).move(x, 1.3) for x in (-1.4, 0.8))
    return shell.paint_top(WOOD_DARK).floorless() + seats + pole((-2, 1.6, -0.5), (2.5, 1.6, 2), 0.22, PLANK)


def barricade():
    spike = beam((-1.5, 0, 0), (1.7, 2.9, 0), 0.55, LOG, 4, 0.1, (False, False))
    spikes = join((spike + spike.scale(-1, 1, 1).move(z=0.5)).move(z=z) for z in (-2.2, -0.2, 1.8))
    return spikes + log(6.4, 0.4, WOOD_DARK).turn(y=90).move(y=1.35)


def padlock():
    """Facing +x."""
    arc = [(np.cos(angle) * 0.62, 0.15 + np.sin(angle) * 0.85, 0) for angle in np.linspace(0, np.pi, 5)]
    shackle = tube(arc, [0.19] * 5, IRON, 4).turn(y=90).move(y=1.3)
    keyhole = decal([(0, 1.15), (0.26, 0.9), (0.1, 0.7), (0.2, 0.3), (-0.2, 0.3), (-0.1, 0.7), (-0.26, 0.9)], INK)
    return box(0.7, 1.55, 1.9, GOLD) + shackle + keyhole.move(x=0.38)


def anvil():
    top = hull(
        [(x, y, z) for x in (-0.5, 0.5) for y, z in ((1.9, -0.7), (2.5, -1), (1.9, 0.7), (2.5, 0.8))] + [(0, 2.4, 1.9)],
        IRON,
    )
    return prism(1, 1.2, WOOD).floorless() + taper((1, 1.4), (0.6, 0.8), 0.7, palette.STONE_DARK).move(y=1.2) + top


def boar(colour=rgb(0x8E5F49)):
    body = blob(1.25, colour, 3, 14, 0.05).scale(1.5, 0.95, 0.9).move(y=1.7)
    snout = beam((1.2, 1.7, 0), (2.7, 1.3, 0), 1.5, colour, 5, 0.8)
    snout = snout.paint(rgb(0xF0A59A), snout.facing((1, 0, 0)))
    legs = join(pole((x, 0, 0.55), (x, 1.2, 0.55), 0.45, WOOD_DARK) for x in (-1, 0.9))
    ear = cone(0.3, 0.8, WOOD_DARK, 3).floorless().turn(x=30).move(1.4, 2.3, 0.45)
    fang = tusk(0.9, 0.15, -30, joints=2, sides=3).move(2.4, 1.2, 0.55)
    mane = Mesh([((x - 0.5, 2.6, 0), (x + 0.5, 2.6, 0), (x - 0.3, 3.4, 0)) for x in (-0.7, 0, 0.7)], DARK).two_sided()
    return body + snout + mane + (legs + ear + fang).paired()
