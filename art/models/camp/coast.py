"""What lies on the beach and stands in the sea."""

import numpy as np

from .. import layout
from ..kit import disc, join, lathe, palette, ring
from . import fields, huts, plants, props
from .forms import TO_CAMERA
from .land import SEA_LEVEL

# Each as (distance from the shore, z, scale).
REEFS = ((7, -4, 1.3), (11, 0, 0.7), (6, -58, 1), (9, 58, 1.8), (30, 90, 2.4), (10, -150, 2), (48, -130, 2.2))
CAYS = (((176, 84), 0), ((182, -128), 70), ((168, 4), -50))
ISLET = (124, -84)
GULLS = (((134, 6), 0, 1), ((128, 0), 150, 0.8), (ISLET, 60, 1.1), ((120, 80), 0, 1))


def furnish(site, kinds):
    _beach(site, kinds)
    _offshore(site, kinds)
    for point, yaw, scale in GULLS:
        site.animate("CampGull", point, yaw=yaw, scale=scale)


def _beach(site, kinds):
    rowboat = props.rowboat().move(y=-0.1)
    for point, yaw in (((92, -54), 25), ((93, 14), 5)):
        site.erect(rowboat, point, yaw)

    # Each with its distance from the water and its height.
    flotsam = [(kinds.palm, 9, 9)] * 3 + [(plants.starfish(), 5.5, 0)] * 2
    flotsam += [(kinds.rocks[0], 6, 2), (kinds.rocks[1], 7, 2), (plants.fallen_trunk(), 7, 1)]
    random = np.random.RandomState(6)
    for z in np.arange(*fields.Z_RANGE, 6.5):
        mesh, inland, height = flotsam[random.randint(len(flotsam))]
        point = np.array((fields.shore_x(z) - inland, z))
        if abs(z - layout.AVENUE_Z) > 13 and site.has_room(point, 2.5, height):
            site.put(mesh, point, random.uniform(-120, 60), random.uniform(0.7, 1.1))


def _offshore(site, kinds):
    foam = ring(0.5, 2.3, palette.WHITE, 9).unlit()
    for index, (out, z, scale) in enumerate(REEFS):
        point = (fields.shore_x(z) + out, z)
        site.put(kinds.rocks[index % 3], point, 70 * index, scale, SEA_LEVEL)
        site.put(foam, point, 0, scale, SEA_LEVEL + 0.06)

    cay = _cay(kinds)
    for point, yaw in CAYS:
        site.put(cay, point, yaw, y=SEA_LEVEL)

    site.put(plants.crag(7.2, 5, seed=1), ISLET, y=SEA_LEVEL)
    site.put(foam, ISLET, 0, 3.8, SEA_LEVEL + 0.06)
    site.put(huts.lighthouse(), ISLET, TO_CAMERA, y=SEA_LEVEL + 5)
    site.animate("CampFlame", ISLET, SEA_LEVEL + 5 + huts.LIGHTHOUSE_HEIGHT, scale=1.8)


def _cay(kinds):
    waters = ((15, palette.SEA), (11.5, palette.SEA_SHALLOW), (9.3, palette.WHITE))
    shoal = join(disc(radius, colour, 11 - index, 0.02 * (index + 1)) for index, (radius, colour) in enumerate(waters))
    sandbank = lathe([(9, -0.2), (7.5, 0.45), (4.5, 0.95), (0, 0.95)], palette.SAND, 9, caps=(False, False))
    growth = kinds.palm + kinds.palm.place((-2, 0, 2), 150, 0.7) + kinds.rocks[2].move(1, 0, -3)
    return shoal.unlit() + sandbank + growth.move(y=0.9)
