"""The graduation station: a parade ground, an arch of tusks, and the skull-shaped pass that graduates march into."""

import numpy as np

from .. import layout
from ..kit import Model, beam, disc, hull, join, lathe, polygon, ribbon, write_model, write_template
from ..kit.palette import BANNER, BONE, FLAME, GOLD, STONE, STONE_DARK, WOOD_DARK, shade
from ..orc_body import Outfit, horned_helmet, orc
from ..orc_motion import STAND_CYCLE, perform, stand
from . import huts, objects, props, roads
from .forms import CRIMSON, DARK, HIDE, PAVING, PLANK, at, block, decal, skull, tusk

# Along x from the middle of the parade ground.
ARCH_X = -12
PASS_X = layout.PASS_MOUTH_X - layout.STATION[0]
HALF_LANE = 10
PODIUM = (-38, 0, -16)
PODIUM_HEIGHT = 2.6
BRAZIERS = [(x, 0, z) for x in (9.5, -20, -46) for z in (-HALF_LANE - 1.6, HALF_LANE + 1.6)]


def _parade_ground():
    random = np.random.RandomState(0)
    slabs = join(
        polygon([(0.1, 0.1), (2.4, 0.1), (2.4, 2.4), (0.1, 2.4)], shade(PAVING, random.uniform(0.94, 1.06)), 0.09).move(
            x, 0, z
        )
        for x in np.arange(-10, 10, 2.5)
        for z in np.arange(-10, 10, 2.5)
    )
    kerb = polygon([(-10.6, -10.6), (10.6, -10.6), (10.6, 10.6), (-10.6, 10.6)], shade(STONE, 0.95), 0.075)
    marks = join(
        disc(1.15, BANNER, 8, 0.105).move(*at(np.subtract(place, layout.STATION))) for place in layout.STATION_PLACES
    )
    carpet = ribbon([(-10.6, 0), (PASS_X, 0)], 17, GOLD, 0.09) + ribbon([(-10.6, 0), (PASS_X, 0)], 15.8, CRIMSON, 0.1)
    signs = join(roads.floor_emblem(7, GOLD, 0.11).move(x=x) for x in (-22, -38))
    return kerb + slabs + marks + carpet + signs


def _arch():
    foot = lathe([(2.5, 0), (2.2, 2), (1.7, 2), (1.65, 3.2)], [STONE_DARK, STONE, GOLD], 6, caps=(False, True))
    side = (foot + tusk(21, 1.55, 72, joints=6, sides=6).move(y=2)).turn(y=90).move(z=HALF_LANE + 2)
    crest = skull().place((0.6, 15.2, 0), 0, 1.9)
    return (side.paired() + crest + props.bunting((0.8, 11, -9.6), (0.8, 11, 9.6), 1.6)).move(x=ARCH_X)


def _podium():
    platform = huts.masonry(8, PODIUM_HEIGHT - 0.4, 7) + block(8.6, 0.4, 7.6, PLANK).move(y=PODIUM_HEIGHT - 0.4)
    dress = props.war_drum().place((-2, 0, 1.6), 0, 0.85) + join(
        props.standard().place((x, 0, -3), -50) for x in (-3.2, 3.2)
    )
    return (platform + dress.move(y=PODIUM_HEIGHT)).move(*PODIUM)


def _pass():
    """A giant's skull set into the cliff, whose open mouth is the way out of the camp."""
    half = [
        (2, 9, 9),
        (2, 18, 8.5),
        (-1, 23.5, 6),
        (-8, 25, 5),
        (-16, 20, 9),
        (-16, 8, 12),
        (-2, 12, 13.5),
        (-3, 19, 11.5),
        (0, 8.5, 12),
    ]
    cranium = hull([(x, y, z * side) for x, y, z in half for side in (1, -1)], BONE).mottled(0.015)
    socket = decal([(1.4, 14.6), (7.6, 17.4), (7.8, 13.2), (5.8, 11.8), (2.4, 12.2)], DARK).move(x=2.05)
    glow = decal([(3.8, 14.3), (5.8, 15.1), (5.7, 13.3), (4.2, 13.1)], FLAME).unlit().move(x=2.1)
    nose = decal([(0, 12.4), (1.4, 9.8), (-1.4, 9.8)], DARK).move(x=2.05)
    teeth = join(beam((1, 9.2, z), (1.2, 6.6, z), 2, BONE, 4, 1.1) for z in (1.2, 3.6, 6, 8.3))
    cheek = hull(
        [(x, y, z) for x in (0, -16) for y, z in ((0, 10.2), (0, 14), (10, 10), (10, 12.6))], shade(BONE, 0.93)
    )
    fang = tusk(13, 1.9, 35, HIDE, 4, 6).turn(y=-60).move(2, 0, HALF_LANE + 2.4)
    horn = tusk(13, 2.2, -80, HIDE, 4, 6).turn(z=-80).turn(y=-90).move(-5, 19, 9.5)
    throat = decal([(-10.4, 0), (10.4, 0), (10.4, 9.5), (-10.4, 9.5)], DARK).move(x=-4)
    gloom = polygon([(-4, -10.3), (0, -10.3), (0, 10.3), (-4, 10.3)], shade(CRIMSON, 0.45), 0.1)
    return (cranium + (socket + glow + teeth + cheek + fang + horn).paired() + nose + throat + gloom).move(x=PASS_X)


def _drillmaster():
    rig = orc(Outfit(kilt=WOOD_DARK, collar=GOLD, headgear=horned_helmet(GOLD), pauldron=GOLD))
    return Model("Drillmaster", [rig], [perform("Stand", STAND_CYCLE, stand, rig)])


def _template():
    flames = (objects.animated("CampFlame", (x, props.BRAZIER_HEIGHT - 0.2, z)) for x, _, z in BRAZIERS)
    drillmaster = objects.animated(
        "Drillmaster", np.add(PODIUM, (1.6, PODIUM_HEIGHT, 1)), rotation=(0, -45, 0), scale=1.2
    )
    return {
        "position": at(layout.STATION),
        **objects.static("Station"),
        "AudioSource": {"positional": True, "maxDistance": 160},
        "StationObject": {
            "StartX": layout.STATION_START[0],
            "StartZ": layout.STATION_START[1],
            "SpaceX": layout.STATION_SPACE[0],
            "SpaceZ": layout.STATION_SPACE[1],
            "ParticlePos": at(layout.STATION, 3),
            "SoundSourceThis": ".",
        },
        "children": {"Drillmaster": drillmaster, **objects.numbered("Flame", flames)},
    }


def build():
    braziers = join(props.brazier().move(*spot) for spot in BRAZIERS)
    write_model(Model.still("Station", _parade_ground() + _arch() + _podium() + _pass() + braziers))
    write_model(_drillmaster())
    write_template("Template/Camp/Station.yaml", _template(), __file__)
