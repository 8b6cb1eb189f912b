"""The war building: a stone keep beside the wagons, with its gate toward the road at +z."""

from .. import layout
from ..kit import Model, cone, join, lathe, polygon, ribbon, taper, write_model, write_template
from ..kit.palette import BANNER, IRON, PARCHMENT, SEA, STONE, STONE_DARK, WOOD, WOOD_DARK, shade
from . import huts, objects, props
from .forms import DARK, PLANK, SLATE, around, at, block, pole, skull, striped, tusk

SIDE, WALL_HEIGHT, TOP_Y = 14, 9.5, 22
TURRET_HEIGHT = 12.5
BEACONS = ((SIDE / 2, SIDE / 2), (-SIDE / 2, SIDE / 2), (SIDE / 2, -SIDE / 2))


def _keep():
    footing = taper((SIDE + 2, SIDE + 2), (SIDE, SIDE), 1.8, STONE_DARK).floorless()
    walls = huts.masonry(SIDE, WALL_HEIGHT, SIDE).paint_top(PLANK)
    merlons = join(block(1.1, 1.4, 1.6, shade(STONE, 1.08)).move(0, 0.6, z) for z in (-3, 0, 3))
    battlement = around(block(1.1, 0.8, SIDE, STONE_DARK).move(y=-0.2) + merlons, 4, SIDE / 2 - 0.2, WALL_HEIGHT)
    profile = [
        (2.9, 0),
        (2.3, 2),
        (2.2, TURRET_HEIGHT - 2.4),
        (2.8, TURRET_HEIGHT - 1.6),
        (2.8, TURRET_HEIGHT),
        (2, TURRET_HEIGHT),
        (1.9, TURRET_HEIGHT - 0.5),
    ]
    turret = lathe(profile, [STONE_DARK, STONE, STONE_DARK, STONE, STONE, DARK], 8, caps=(False, True)).mottled(0.04)
    turret += around(tusk(2, 0.35, -50, sides=4).turn(z=-45), 4, 2.5, TURRET_HEIGHT - 0.5)
    return footing + walls + battlement + around(turret, 4, SIDE / 2 * 2**0.5, start=45)


def _tower():
    base = WALL_HEIGHT + 5.5
    room = block(7.4, 5.6, 7.4, WOOD).move(y=WALL_HEIGHT) + around(
        block(0.8, 5.6, 0.8, WOOD_DARK), 4, 5.1, WALL_HEIGHT, 45
    )
    windows = around(huts.window(1.8, 2), 4, 3.74, WALL_HEIGHT + 2.2)
    roof = lathe([(6.6, base - 0.5), (6.6, base), (3.2, base + 2.6), (0.2, TOP_Y)], SLATE, 8, caps=(False, False))
    return (
        room
        + windows
        + striped(roof, shade(SLATE, 0.86), 8)
        + around(tusk(2.2, 0.38, -70, sides=4).turn(z=-65), 8, 6.3, base, 22.5)
        + pole((0, TOP_Y - 0.5, 0), (0, TOP_Y + 4, 0), 0.3)
    )


def _fronts():
    bars = join(pole((0.15, 2.6, z), (0.15, 5.2, z), 0.25, IRON) for z in (-1.4, -0.5, 0.5, 1.4))
    gate = (
        block(1.8, 7, 7, STONE_DARK).move(x=-0.9)
        + (huts.doorway(4.4, 5.8) + bars).move(x=0.04)
        + skull().place((0.3, 6, 0), 0, 1.4)
    )
    return gate.move(x=SIDE / 2 + 1.3).turn(y=-90) + props.drape(5.4, 7, BANNER).move(
        SIDE / 2 + 0.55, WALL_HEIGHT - 0.3
    )


def _map_table():
    legs = join(pole((x, 0, z), (x, 1.9, z), 0.5) for x in (-1.5, 1.5) for z in (-2.2, 2.2))
    chart = polygon([(-1.6, -2.3), (1.6, -2.2), (1.5, 2.3), (-1.6, 2.2)], PARCHMENT, 2.33)
    river = ribbon([(-1.5, -1), (-0.4, -0.2), (0.3, -0.9), (1.5, 0.4)], 0.4, SEA, 2.36)
    armies = join(
        cone(0.32, 1, colour, 4).move(x, 2.3, z)
        for x, z, colour in ((0.6, 1.4, BANNER), (-0.6, 1, BANNER), (-0.7, -1.6, SLATE))
    )
    return (legs + block(4, 0.4, 5.4, WOOD).move(y=1.9) + chart + river + armies).move(12.5, 0, 1)


def build():
    write_model(Model.still("WarBuilding", _keep() + _tower() + _fronts() + _map_table()))
    beacons = (objects.animated("CampFlame", at(spot, TURRET_HEIGHT - 0.5), scale=1.4) for spot in BEACONS)
    template = {
        "position": at(layout.WAR_BUILDING),
        **objects.static("WarBuilding"),
        **objects.tappable((1, 9, 0), (22, 18, 20)),
        "WarObject": {"ObjectTips": "Tip"},
        "children": {
            "Tip": objects.tip("Map", (5, 17, 5), 1.3),
            "Flag": objects.animated("CampFlag", (0, TOP_Y + 3.9, 0)),
            **objects.numbered("Beacon", beacons),
        },
    }
    write_template("Template/Camp/WarBuilding.yaml", template, __file__)
