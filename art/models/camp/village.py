"""The tents, workshops and clutter between the training grounds, each placed by hand."""

import numpy as np

from .. import layout
from ..kit import join, palette, polar, ribbon
from ..kit.palette import BANNER, BONE, shade
from . import fields, huts, plants, props, roads
from .forms import OCHRE, TEAL, at, pole, tusk

TO_ROAD = -90  # Faces +z.


def furnish(site):
    _dwellings(site)
    _workshops(site)
    _clutter(site)
    _fires(site)
    _colours(site)
    _boar_pen(site, (18, 58))
    _pumpkin_field(site, (-66, 56))
    _dragon_roost(site)
    _wagon_bays(site)


def _dwellings(site):
    kinds = (
        (huts.yurt(), 8, [((-72, -126), -10), ((-12, 28), -60), ((-152, -72), -20), ((30, -158), -50)]),
        (huts.yurt(OCHRE, BONE), 8, [((-40, -122), -75), ((-84, 24), -30), ((-15, 54), -20)]),
        (huts.yurt(TEAL), 8, [((-40, -170), -70), ((-150, 22), -10)]),
        (huts.longhouse(), 10, [((-50, 78), 0), ((-30, -190), -90)]),
        (huts.tepee(), 5.5, [((-70, -139), -30), ((-42, 48), -10), ((-148, -88), -30)]),
        (huts.tepee(TEAL), 5.5, [((-26, -143), -60), ((-78, -12), -50), ((-164, -84), -20)]),
        (huts.ridge_tent(), 5.5, [((-79, 8), 0), ((-46, -150), -80), ((63, 34), -10)]),
        (huts.ridge_tent(BANNER), 5.5, [((-78, -42), -90), ((42, -104), -90), ((-184, -140), -10), ((-16, 76), -30)]),
    )
    for mesh, yard, places in kinds:
        for point, yaw in places:
            site.erect(mesh, point, yaw, yard=yard)


def _workshops(site):
    site.erect(huts.smithy(), (-16, -172), -45, yard=10)
    site.animate("CampSmoke", (-17.4, -173.4), 11.8)
    site.erect(huts.stall(), (-18, -42), -70, yard=4.5)
    site.erect(props.well(), (-40, 40), -5, yard=4)
    site.erect(props.totem(), (-40, -39), -15, 0.9)

    # The door is where the road ends, so that those who leave vanish indoors.
    x, z = layout.TAVERN
    site.put(huts.tavern(), (x, z - 1), TO_ROAD)
    site.claim((x, z - 1), 10)
    site.show((x, z - 1), 8)
    site.animate("CampSmoke", (x - 2.5, z - 4.5), 12.5)


def _clutter(site):
    kinds = (
        (
            props.supplies(),
            [
                ((84, -44), 0),
                ((37, -38), 20),
                ((-82, -143), -30),
                ((-106, -158), 0),
                ((-4, 18), 40),
                ((64, 44), 10),
                ((-156, -158), 50),
            ],
        ),
        (
            props.barrels(),
            [((-24, -62), 0), ((-82, -21), 20), ((-131, -159), 0), ((-79, -135), 40), ((38, -18), 0), ((66, -78), 0)],
        ),
        (props.log_pile(), [((24, -68), -20), ((46, -120), 80), ((-4, -160), 10), ((-58, 32), 0), ((-15, -72), -60)]),
        (
            props.weapon_rack(),
            [((-22, -55), -20), ((-68, -22), -60), ((-100, -96), -10), ((-80, -158), -80), ((-100, -44), -20)],
        ),
        (props.haystack(), [((-2, 50), 0), ((4, 76), 30), ((-86, 50), 0), ((-179, -160), 0)]),
        (props.cart(), [((-48, 58), -60), ((-22, -102), 20)]),
        (props.stretched_hide(), [((-82, -114), -20), ((-142, -60), -30), ((40, -134), -50)]),
        (props.signpost(), [((82, 6), -20), ((-86, -37), -30), ((-22, -75), -30), ((-85, -111), -30)]),
        (props.barricade(), [((59, -76), 0), ((59, -86), 8), ((59, 23), -6), ((59, 50), 5), ((59, -104), 0)]),
        (props.drying_rack(), [((87, -60), -15), ((86, -68), 5)]),
        (props.war_drum(), [((-102, -72), 0), ((-46, -112), 0)]),
    )
    for mesh, places in kinds:
        for point, yaw in places:
            site.erect(mesh, point, yaw)


def _fires(site):
    campfire, brazier = props.campfire(), props.brazier()
    for point in ((-64, -116), (-5, 63), (-160, -66), (18, -152), (-100, 28)):
        site.erect(campfire, point, 10, yard=6.5)
        site.animate("CampFlame", point, 0.5, scale=1.25)
        site.animate("CampSmoke", point, 4, scale=0.7)
    for point in ((-20, -22), (71, 44), (87, 44), (70, 28), (87, 28), (-100, -143)):
        site.erect(brazier, point)
        site.animate("CampFlame", point, props.BRAZIER_HEIGHT - 0.2)


def _colours(site):
    flagpole, standard = props.flagpole(), props.standard()
    for point in ((-56, -36), (-86, -98), (87, -37), (-23, -92), (-180, -150), (-102, -86)):
        site.erect(flagpole, point)
        site.animate("CampFlag", point, props.FLAGPOLE_HEIGHT - 0.2)
    for point in ((-68, -37), (-98, -134), (-105.5, -174), (-130.5, -174), (-155.5, -174)):
        site.erect(standard, point, -25)

    post = pole((0, 0, 0), (0, 9, 0), 0.45) + tusk(1.6, 0.3, 30, sides=4).move(y=9)
    for start, end in (((-10, -35.5), (-10, -24.5)), ((-74, -35.5), (-74, -24.5)), ((-97, -78), (-87, -78))):
        site.erect(post, start)
        site.erect(post, end)
        site.put(props.bunting(at(start, 8.8), at(end, 8.8)), (0, 0))


def _boar_pen(site, centre):
    rails = [polar(11, angle)[::2] for angle in range(0, 361, 40)]
    site.erect(props.fence(rails), centre, yard=11)
    for offset, yaw, scale in (((-5, -3), -20, 1), ((4, 3), 130, 0.9), ((-2, 5), 60, 0.55), ((2, -6), 200, 0.55)):
        site.animate("CampBoar", np.add(centre, offset), yaw=yaw, scale=scale)


def _pumpkin_field(site, centre):
    rows = (-6, -2, 2, 6)
    furrows = join(ribbon([(-11, z), (11, z)], 2.6, shade(palette.EARTH, 0.82), roads.VERGE_Y) for z in rows)
    site.erect(furrows + props.fence([(13, -9), (-13, -9), (-13, 9)]), centre, yard=13)
    pumpkin, leaves = props.pumpkin(), plants.tuft(palette.PINE)
    for index, (x, z) in enumerate((x, z) for z in rows for x in range(-9, 10, 3)):
        site.put(pumpkin if index % 3 else leaves, np.add(centre, (x, z)), index * 50, 0.8 + index % 4 / 10)


def _wagon_bays(site):
    """A paved bay for each vehicle, and a pair of tusks to leave between."""
    stones = join(
        roads.cobble(1.14, index).move(x, 0, z)
        for index, (x, z) in enumerate((x, z) for x in (-5, -2.5, 0, 2.5, 5) for z in np.arange(-12.5, 9, 2.5))
    )
    side = tusk(13, 1, -38, joints=4).move(x=9) + props.fence([(6.5, -4), (6.5, -26)])
    bay = stones.move(y=0.02) + (side + side.scale(-1, 1, 1)).move(z=-24)
    for slot in layout.VEHICLES.values():
        site.put(bay, slot)


def _dragon_roost(site):
    stones = join(roads.cobble(1.35, index, palette.STONE).move(*polar(8.6, 20 * index)) for index in range(18))
    mark = roads.floor_emblem(8, shade(palette.EARTH, 0.8), roads.DETAIL_Y)
    claws = join(tusk(4.2, 0.6, -45).move(x=10.8).turn(y=yaw) for yaw in (75, 110, 145, 180))
    site.put(stones + mark + claws, layout.DRAGON_LANDING)
    site.yards = np.minimum(site.yards, fields.round_area(layout.DRAGON_LANDING, 10.5))
