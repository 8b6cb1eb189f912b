"""Things to come upon in the woods."""

import numpy as np

from ..kit import join, palette, polar
from . import fields, huts, land, plants, props
from .fields import noise, sample
from .forms import TO_CAMERA, skull, tube, tusk

GIANT_BONES = (-226, 62)
STONE_CIRCLE = (-28, 112)
LUMBER_CAMP = np.array((-222, -128))
OUTPOSTS = ((-196, -190), (-70, -214), (10, 110))


def furnish(site):
    site.erect(_giant_bones(), GIANT_BONES, TO_CAMERA - 60, yard=17)
    _stone_circle(site)
    _lumber_camp(site)
    _lakeside(site)
    tower = huts.watchtower()
    for point in OUTPOSTS:
        site.erect(tower, point, yard=6)


def _giant_bones():
    spine = tube([(x, 9 - (x + 2) ** 2 / 45, 0) for x in range(-22, 13, 4)], np.linspace(0.3, 1.1, 9), palette.BONE)
    ribs = join(
        tusk(length * 1.3, 0.75, 85, joints=4).turn(y=90).move(x, 0, length * 0.72).paired()
        for x, length in ((-11, 7), (-7, 8.3), (-3, 8.8), (1, 8.7), (5, 7.8))
    )
    return spine + ribs + skull().turn(z=12).place((13, -1, 0), 35, 4.6)


def _stone_circle(site):
    stones = join(plants.standing_stone(5 + index % 3, index).move(x=11).turn(y=40 * index + 10) for index in range(9))
    site.erect(stones + props.hearth(), STONE_CIRCLE, yard=9)
    site.animate("CampFlame", STONE_CIRCLE, 0.5, scale=1.4)


def _lumber_camp(site):
    site.erect(huts.longhouse(palette.PINE), LUMBER_CAMP, -20, yard=13)
    for offset, yaw in (((12, -9), 60), ((5, 12), 10)):
        site.erect(props.log_pile(), LUMBER_CAMP + offset, yaw, yard=5)
    stump = plants.stump()
    for index in range(7):
        site.erect(stump, LUMBER_CAMP + polar(19 + 4 * (index % 2), 17 * index - 15)[::2], 50 * index)


def _lakeside(site):
    reeds = plants.reeds()
    points = fields.jittered(3.5, seed=7)
    is_bank = (np.abs(sample(land.lake(), points)) < 1.2) & (sample(noise(10, seed=7), points) > 0)
    for index, point in enumerate(points[is_bank]):
        site.put(reeds, point, 70 * index)
    site.put(props.rowboat(), (-120, 60), 30, y=-0.3)
    site.show(land.LAKE, 14)
