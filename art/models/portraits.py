"""The little dioramas at the heads of the ship, gate, training hall, wagon and epic upgrade popups."""

from .camp import gates, plants, props, ship, training_base, treasure, wagon, wall
from .camp.forms import TO_CAMERA
from .camp.land import SEA_LEVEL
from .kit import box, disc, join, lathe, palette, polar, render
from .kit.files import asset_path
from .kit.palette import rgb
from .orc_body import CAMP_RED
from .orcs import RECRUITS, graduate, walker

SIZE = (640, 400)
SIDES = 20
GEM = rgb(0xD55BF0)


def island(radius, top=palette.GRASS, side=palette.EARTH, y=0.0):
    """A round slice of the world whose surface is at `y`."""
    return lathe([(radius * 0.96, y - radius * 0.07), (radius, y)], side, SIDES).paint_top(top)


def figure(outfit, clip="StandBy", time=0.0):
    return walker("Figure", outfit).mesh(clip, time)


def longship():
    sea = island(15, palette.SEA, palette.SEA_DEEP, SEA_LEVEL - 0.2)
    shallows = disc(13, palette.SEA_SHALLOW, SIDES, SEA_LEVEL - 0.1).scale(1, 1, 0.55)
    seats = ((-6.5, 0), (-3.5, 1.6), (-3, -1.6), (2.5, 1.5))
    aboard = join(figure(RECRUITS[i]).place((x, SEA_LEVEL + ship.DECK_Y, z), 180) for i, (x, z) in enumerate(seats))
    return sea + (shallows + ship.model().mesh("Rock") + aboard).turn(y=190)


def main_gate():
    road = box(25, 0.05, 5, palette.ROAD).floorless()
    line = join(
        figure(RECRUITS[i], "Walk", 0.1 * i).place((3.5 + 3.4 * i, 0, 0), 180 if i < 2 else 0) for i in range(3)
    )
    green = plants.pine().place((-6, 0, 8), 0, 0.8) + plants.pine().place((-6.5, 0, -7.5), 30, 0.7)
    green += plants.bush().move(7, 0, -8) + plants.rock().move(6, 0, 8.5)
    return island(13) + road + wall.sample(12.4) + gates.sample() + line + green


def training_hall():
    guards = figure(CAMP_RED).move(14.5, 0, 4.6).paired()
    yard = props.weapon_rack().place((5, 0, 15), -60) + props.log_pile().move(6, 0, -15)
    green = plants.pine().move(-9, 0, 13) + plants.pine().move(4, 0, -15).move(x=-9)
    return (
        island(19)
        + disc(14, palette.ROAD, SIDES, 0.05).move(x=3)
        + training_base.model().mesh()
        + guards
        + yard
        + green
    )


def war_wagon():
    road = box(5, 0.05, 27, palette.ROAD).floorless()
    troop = join(figure(CAMP_RED, "Walk", 0.2 * i).place((x, 0, z), 90) for i, (x, z) in enumerate(((0, 9), (2.2, 12))))
    green = plants.pine().place((-9, 0, 3), 0, 0.9) + plants.bush().move(9, 0, -3) + plants.rock().move(9, 0, 5)
    return island(14.5) + road + wagon.model().mesh().move(z=-1.5) + troop + green


def gem(size):
    return lathe([(0.02, 0), (1, 1.1), (0.6, 1.6)], GEM, 6).mottled(0.16).scale(size)


def hoard():
    """Built facing +x, then turned to the camera."""
    chest = treasure.model().mesh("Hop", 1.8).turn(y=-TO_CAMERA).move(0, 0, 0.3)
    spots = ((4.2, -62, 1.3), (5.2, -25, 0.7), (4.6, 22, 0.9), (5.2, -100, 0.9))
    gems = join(gem(size).turn(12, 40 * i).move(*polar(reach, angle)) for i, (reach, angle, size) in enumerate(spots))
    hero = graduate().mesh("raise", 0.7).place((1, 0, 4.7), 10)
    return island(7, rgb(0xC9A3F2), rgb(0x7A45B8)) + (chest + gems + hero).turn(y=TO_CAMERA)


def build():
    dioramas = {
        "Longship": longship,
        "Gates": main_gate,
        "TrainingHall": training_hall,
        "WarWagon": war_wagon,
        "Hoard": hoard,
    }
    for name, diorama in dioramas.items():
        render(diorama(), SIZE, background=None).save(asset_path(f"Picture/{name}.png"), optimize=True)
