"""The axe yard: a stockade full of timber, where each orc splits billets on a stump."""

from ..camp import plants, props
from ..camp.forms import LOG, PLANK, axe, block, log, pole, stake
from ..effects import flash, star
from ..kit import LIDDED, Model, Node, beam, ease, extrude, hull, join, lathe, palette, polar, polygon, ring, taper
from ..kit.palette import WOOD, WOOD_CUT, WOOD_DARK, rgb, shade
from ..orc_body import CAMP_RED, orc
from ..orc_motion import Stance, keyed, perform
from .site import DETAIL, MARK, Site, patch

REACH = 3.0
STUMP_HEIGHT = 0.95
GAP = 25
SHED_BEARING = 208
SAWDUST = rgb(0xF0D29A)

# Each stump's x and z, and the bearing of the orc who faces it. None stands in the way to another.
STUMPS = [
    (1.8, -2.9, 58), (-5.9, 3.4, 115), (0.7, 11.2, 22), (-5.0, -6.8, 98), (3.8, -8.8, 81),
    (-6.8, 10.4, 40), (8.1, 9.3, 10), (-10.7, 1.5, 86), (-0.4, 3.8, 150),
]  # fmt: skip

READY = Stance(lean=4, right=40, right_out=-5, right_grip=5, left=20).legs(10)
WOUND_UP = Stance(lean=-18, twist=16, nod=4, right=178, right_out=8, right_grip=-40, right_reach=0.3, left=75).legs(16)
STRUCK = Stance(lean=22, crouch=0.08, nod=-10, right_grip=-48).arms(75, out=-45, reach=0.3).legs(20)
HALF_RAISED = WOUND_UP.but(lean=-4, twist=8, right=130, right_grip=-45, right_reach=0.1, left=35)
NICKED = STRUCK.but(lean=10, crouch=0, right=92, right_grip=-68, left=30, left_out=15, left_reach=0)


def felling_axe():
    edge = [(1.0, -0.66, 0), (1.6, -0.8, 0), (2.15, -0.6, 0)]
    poll = [(x, 0.24, z) for x in (1.35, 1.85) for z in (-0.15, 0.15)]
    return beam((-0.5, 0, 0), (2.05, 0, 0), 0.2, WOOD, 3) + hull(edge + poll, palette.STEEL)


def half_billet():
    half = extrude([(-0.48, 0), (-0.28, 0.44), (0.28, 0.44), (0.48, 0)], 1.05, LOG).floorless()
    return half.paint_top(WOOD_CUT).paint(WOOD_CUT, half.facing((0, 0, -1)))


def steady_chop():
    """Like the other chops, gives its keys and the times of its hits."""
    keys = [
        (0, READY),
        (0.55, WOUND_UP),
        (0.8, WOUND_UP.but(lean=-22)),
        (0.95, STRUCK, ease.speed_up),
        (1.35, STRUCK),
        (1.9, READY),
        (2.4, READY),
    ]
    return keys, [0.95]


def hacking():
    """Two nicks and a split, then he wipes his brow."""
    wiping = READY.but(left=150, left_out=-35, left_reach=0.3, nod=6, lean=-5)
    keys = [
        (0, READY),
        (0.35, HALF_RAISED),
        (0.5, NICKED, ease.speed_up),
        (0.85, HALF_RAISED),
        (1.0, NICKED, ease.speed_up),
        (1.55, WOUND_UP),
        (1.75, STRUCK, ease.speed_up),
        (2.1, STRUCK),
        (2.6, wiping),
        (3.0, wiping.but(left_out=25, look=-20)),
        (3.5, READY),
        (3.8, READY),
    ]
    return keys, [0.5, 1.0, 1.75]


def leaping_chop():
    """So hard that the axe sticks, and has to be tugged out."""
    tugging = STRUCK.but(lean=6, forward=0.1, nod=-22, right_grip=-42).arms(58, out=-42, reach=0.55)
    keys = [
        (0, READY),
        (0.4, READY.but(crouch=0.35, lean=20, right=20, right_grip=25)),
        (0.85, WOUND_UP.but(lift=2), ease.slow_down),
        (1.15, STRUCK, ease.speed_up),
        (1.5, STRUCK),
        (1.75, tugging),
        (1.95, STRUCK),
        (2.2, tugging),
        (2.45, WOUND_UP.but(forward=-0.7, tip=-12, left_leg=45, left_out=55), ease.slow_down),
        (3.1, READY),
        (3.4, READY),
    ]
    return keys, [1.15]


def split_billet(clip, time):
    for node, side in (("LeftHalf", 1), ("RightHalf", -1)):
        whole = {"move": (0, 0, 0), "turn": (0, 0, 0)}
        clip.key(node, 0, scale=1, **whole).key(node, time - 0.05, **whole)
        clip.key(node, time + 0.16, ease.slow_down, move=(0, 0.5, 0.8 * side), turn=(55 * side, 0, 0))
        clip.key(node, time + 0.42, ease.speed_up, move=(0, -0.4, 1.5 * side), turn=(90 * side, 25, 0))
        clip.key(node, time + 0.7, scale=1).key(node, time + 0.9, scale=0).key(node, time + 0.91, ease.step, **whole)
        clip.key(node, clip.duration - 0.4, scale=0).key(node, clip.duration - 0.1, ease.overshoot, scale=1)


def woodcutter():
    rig = orc(CAMP_RED, right_hand=felling_axe())
    billet = (REACH, STUMP_HEIGHT, 0)
    halves = [Node("LeftHalf", half_billet(), billet), Node("RightHalf", half_billet().scale(1, 1, -1), billet)]
    model = Model("orc_chop", [rig, *halves, Node("Spark", star(1.2), (REACH, 1.9, 0))])
    for number, (keys, hits) in enumerate((steady_chop(), hacking(), leaping_chop()), 1):
        clip = perform(f"chop{number}", keys[-1][0], keyed(*keys), rig)
        for time in hits:
            flash(clip.sound(time, "AxCut"), "Spark", time, 0.25)
        split_billet(clip, hits[-1])
        model.clips.append(clip)
    return model


def stump():
    trunk = lathe([(1.3, 0), (1, 0.35), (0.95, STUMP_HEIGHT)], WOOD_DARK, 7, caps=LIDDED).paint_top(WOOD_CUT)
    return Model.still("Stump", trunk + ring(0.5, 0.62, shade(WOOD_CUT, 0.86), 7, STUMP_HEIGHT + 0.02))


def woodshed():
    posts = join(pole((x, 0, 3.7), (x, height, 3.7), 0.5) for x, height in ((1.7, 5.6), (-1.7, 4.4))).paired()
    colours = (palette.BANNER, shade(palette.BANNER, 0.88))
    boards = (block(5, 0.25 + 0.08 * (i % 2), 1.25, colours[i % 2]).move(z=1.25 * (i - 3)) for i in range(7))
    billets = []
    for row in range(4):
        for index in range(6 - row):
            billet = log(2.8, 0.52, shade(LOG, 1 + 0.07 * (index % 3)), 5)
            billets.append(billet.move(0.2 * (index % 2), 0.5 + 0.95 * row, 1.1 * (index - 2.5 + row / 2)))
    sign = axe(3.4).move(y=-1.4).turn(x=35).paired().move(2.6, 5.9)
    return posts + join(boards).turn(z=19).move(y=5) + join(billets) + sign


def sawhorse():
    cross = (pole((0.9, 0, 1.4), (-0.7, 2.3, 1.4), 0.3) + pole((-0.9, 0, 1.4), (0.7, 2.3, 1.4), 0.3)).paired()
    saw = taper((2.6, 0.08), (2.2, 0.08), 0.7, palette.STEEL).move(y=2.3) + block(0.25, 1.3, 0.25, PLANK).move(1.3, 2.3)
    return cross + log(5, 0.62).turn(y=90).move(y=2.05) + saw.move(z=0.4)


def timber_stack():
    places = ((0.6, -0.65), (0.6, 0.65), (1.7, 0))
    return join(log(5, 0.62, shade(LOG, 1 + 0.07 * i)).move(0.3 * (i % 2), y, z) for i, (y, z) in enumerate(places))


def stockade(site):
    """Tall at the back, low where it would hide the work, and broken by the woodshed."""
    for index, bearing in enumerate(site.rim(60, GAP + 5)):
        if abs(bearing - SHED_BEARING) > 14:
            height = 2 + 1.1 * (130 < bearing < 310) + 0.3 * (index * 7 % 3)
            site.put(stake(0.62, height, shade(LOG, 0.94 + 0.08 * (index * 5 % 3))), 15.6, bearing)
    site.put(woodshed(), 15, SHED_BEARING)


def furnish(site):
    site.put(props.weapon_rack(), 14.2, 168, scale=0.8)
    site.put(props.barrel(), 13.9, 186, scale=0.9)
    site.put(timber_stack(), 13.9, 264, facing=-6, scale=0.9)
    site.put(sawhorse(), 13, 238, scale=0.8)
    for side in (-1, 1):
        eave, mast = (polar(14.4, SHED_BEARING + side * turn, 5.2) for turn in (15, 50))
        site.add(props.bunting(eave, mast), pole((mast[0], 0, mast[2]), (mast[0], 5.7, mast[2]), 0.3))
    for seed, bearing in enumerate((62, 98, 312)):
        site.put(plants.bush(seed=seed), 17.2, bearing, scale=0.8)
    chip = polygon([(0, 0), (0.7, 0.1), (0.6, 0.35), (0.05, 0.25)], WOOD_CUT, DETAIL)
    site.scatter(lambda _: chip, 46, outer=14, seed=3)
    site.scatter(lambda _: plants.tuft(), 16, inner=14.2, outer=14.6, seed=1, gap=GAP + 8)


def design():
    site = Site("T1", "TrainingAxe", palette.BANNER, __file__)
    site.pave(rgb(0xDBA96C), rgb(0xB57F4C))
    site.gateway(GAP)
    stockade(site)
    furnish(site)

    prop, model = stump(), site.borrows(woodcutter())
    for index, (x, z, bearing) in enumerate(STUMPS):
        site.add(patch(1.9, SAWDUST, MARK, index).move(x, 0, z))
        spot = site.station(prop, (x, 0, z), bearing, REACH)
        site.show(model.mesh("chop1", (0.7, 1.05, 0.1)[index % 3]), spot, bearing)
    return site
