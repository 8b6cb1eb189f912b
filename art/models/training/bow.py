"""The archery range: mown lanes that end in straw targets, under a backstop of bales."""

from ..camp import plants, props
from ..camp.forms import PLANK, block, pole
from ..effects import flash, missile, star, visible
from ..kit import OPEN, Model, Node, beam, ease, join, lathe, palette, polar, polygon, ribbon, sail
from ..kit.palette import BANNER, BLUE, BONE, GOLD, STRAW, WOOD, WOOD_DARK, rgb, shade
from ..orc_body import Outfit, bandana, feather, orc
from ..orc_motion import Stance, keyed, perform
from .site import DETAIL, MARK, Site, ahead

BEARING = 174.5  # The game turns every archer this way.
RANGE = 13
TOE_LINE = 1.3
LANE_WIDTH = 2.95
LANES = (0, 2, -2, 1, -1, 3, -3, 4, -4)
BULLSEYE_HEIGHT = 2.2
STRAYS = [(-12.5, 3, 170), (-12.2, -1.5, 195), (-11.4, 6.6, 180), (-11.8, -5.2, 172)]  # Arrows that missed.
GAP = 34
TURF = rgb(0x86C256)
STUBBLE = rgb(0xE3D58A)

SHOT_TIME = 3.2
NOCKED, DRAWN, LOOSED, HIT = 0.7, 1.35, 1.8, 2.2
BOW_TIP = 2
BRACE = 0.65  # How far the string lies behind the grip, at rest.
DRAW = 1.0


def bow():
    """Its belly points along +x."""
    limb = beam((0, 0, 0), (-0.05, 1.1, 0), 0.3, WOOD_DARK, 3, 0.26, caps=OPEN)
    limb += beam((-0.05, 1.05, 0), (-BRACE - 0.05, BOW_TIP + 0.1, 0), 0.28, GOLD, 3, 0.1, caps=OPEN)
    return limb + limb.scale(1, -1, 1)


def bowstring():
    """Fully drawn; its node is scaled along x to let it go."""
    half = beam((0, BOW_TIP, 0), (-DRAW, 0, 0), 0.08, BONE, 3, caps=OPEN)
    return half + half.scale(1, -1, 1)


def arrow():
    """Its point is at the origin."""
    shaft = beam((-2.3, 0, 0), (-0.3, 0, 0), 0.15, palette.WOOD_CUT, 3, caps=OPEN)
    point = beam((-0.45, 0, 0), (0, 0, 0), 0.24, palette.STEEL, 3, 0, caps=OPEN)
    vane = sail([(-1.6, 0, 0), (-2.4, 0.4, 0), (-2.4, -0.4, 0)], BANNER)
    return shaft + point + vane + vane.turn(x=90)


def archery_motion():
    rest = Stance(twist=30, look=-20, left=75, left_out=15, left_grip=-95).legs(12)
    fetching = rest.but(right=175, right_out=35, left=85, left_grip=-90)
    nocking = Stance(
        twist=45, look=-36, left=92, left_out=24, left_grip=-92, right=92, right_out=-62, right_reach=0.5
    ).legs(16)
    aiming = nocking.but(twist=68, look=-55, lean=-6, left_out=56, left_reach=0.25, right_out=-60, right_reach=0.1)
    loosed = aiming.but(right_out=25, right=80, right_reach=0, lean=-8)
    cheering = rest.but(lift=0.35, right=168, right_out=40, nod=-15)
    return keyed(
        (0, rest),
        (0.35, fetching),
        (NOCKED, nocking),
        (DRAWN, aiming),
        (LOOSED, aiming),
        (LOOSED + 0.1, loosed, ease.slow_down),
        (HIT, loosed),
        (HIT + 0.3, cheering, ease.overshoot),
        (HIT + 0.55, cheering.but(lift=0)),
        (SHOT_TIME, rest),
    )


def draw_string(clip):
    slack = (0.02, 1, 1)
    clip.key("String", NOCKED, scale=slack).key("Nocked", NOCKED, move=(0, 0, 0))
    for time in (DRAWN, LOOSED):
        clip.key("String", time, scale=1).key("Nocked", time, move=(-DRAW, 0, 0))
    clip.key("String", LOOSED + 0.05, scale=slack)
    visible(clip, "Nocked", NOCKED - 0.2, LOOSED, grow=0.15)


def archer():
    outfit = Outfit(headgear=bandana(BLUE) + feather(GOLD), shirt=BANNER, sash=None)
    rig = orc(outfit, left_hand=bow())
    hand = next(node for node in rig.walk() if node.name == "LeftTool")
    hand.children += [
        Node("String", bowstring(), (-BRACE, 0, 0)),
        Node("Nocked", arrow(), (2.3 - BRACE, 0.1, -0.14)),
    ]

    clip = perform("archery", SHOT_TIME, archery_motion(), rig).sound(LOOSED, "ArrowShot")
    spark = Node("Spark", star(1), (RANGE - 0.5, BULLSEYE_HEIGHT, 0))
    model = Model("orc_archery", [rig, Node("Arrow", arrow()), spark], [clip])
    draw_string(clip)

    start = model.matrices("archery", LOOSED - 0.01)["Nocked"][:3, 3]
    missile(clip, "Arrow", start, (RANGE + 0.1, BULLSEYE_HEIGHT, 0), LOOSED, HIT, arc=0.6)
    visible(clip, "Arrow", LOOSED, SHOT_TIME - 0.01, shrink=0.15)
    flash(clip, "Spark", HIT, 0.25)
    return model


def target():
    """Looks along -x."""
    profile = [(1.4, -0.2), (1.4, 0.2), (1.15, 0.24), (0.85, 0.26), (0.58, 0.28), (0.3, 0.3), (0, 0.32)]
    face = lathe(profile, [STRAW, STRAW, palette.WHITE, BANNER, palette.WHITE, GOLD], 9, caps=OPEN)
    legs = pole((0.1, 0, 1), (0.5, 3, 0.3), 0.24).paired() + pole((1.7, 0, 0), (0.5, 2.8, 0), 0.24)
    return Model.still("Target", face.turn(z=80).move(y=BULLSEYE_HEIGHT) + legs)


def bale(seed):
    straw = block(1.6, 1.3, 2.7, shade(STRAW, 0.94 + 0.04 * (seed * 5 % 3)))
    return straw + block(1.66, 1.33, 0.16, WOOD).without((0, 0, 1)).without((0, 0, -1)).move(z=0.7).paired()


def arrow_barrel():
    quills = (arrow().turn(z=-100).move(0.25, 0.9).turn(y=90 * index) for index in range(4))
    return props.barrel().scale(0.8) + join(quills)


def lane_point(lane, distance=0.0):
    """The place that far down a lane from its archer, who stands on an arc. Half numbers are the lanes' edges."""
    return ahead(polar(-LANE_WIDTH * lane, BEARING + 90), BEARING, distance - 3.2 - 0.14 * lane**2)


def mow(site):
    """Striped grass from the chalk line at the archers' toes to beyond the targets."""
    for lane in LANES:
        corners = ((-0.5, TOE_LINE), (0.5, TOE_LINE), (0.5, RANGE + 1.5), (-0.5, RANGE + 1.5))
        outline = [lane_point(lane + side, distance)[::2] for side, distance in corners]
        site.add(polygon(outline, shade(TURF, 1 + 0.1 * (lane % 2)), MARK))
    edges = [lane - 0.5 for lane in range(min(LANES), max(LANES) + 2)]
    for distance in (TOE_LINE, RANGE - 1.5):
        site.add(ribbon([lane_point(edge, distance)[::2] for edge in edges], 0.3, palette.WHITE, DETAIL))


def enclose(site):
    """Rails along the sides, and bales under bunting behind the targets."""
    posts = [polar(15.9, bearing)[::2] for bearing in site.rim(22, GAP + 3)]
    site.add(props.fence(posts[:8]), props.fence(posts[-8:]))
    for index, bearing in enumerate(range(130, 235, 10)):
        site.put(bale(index), 15.6, bearing)
        if index:
            site.put(bale(index + 1).move(y=1.3 + 0.02 * (index % 2)), 15.6, bearing - 5)
    masts = [polar(17, bearing, 6.4) for bearing in (128, 163, 197, 232)]
    site.add(*(pole((x, 0, z), (x, y + 0.4, z), 0.3, PLANK) for x, y, z in masts))
    site.add(*(props.bunting(*span, colours=(BANNER, BONE, BLUE, GOLD)) for span in zip(masts, masts[1:])))


def design():
    site = Site("T4", "TrainingBow", GOLD, __file__)
    site.pave(STUBBLE, rgb(0xBDB566))
    site.gateway(GAP)
    enclose(site)
    mow(site)
    for bearing in (47, 312):
        site.put(arrow_barrel(), 17.2, bearing)
    site.scatter(lambda _: plants.tuft(), 14, inner=14.4, outer=14.9, seed=1, gap=GAP + 12)
    for x, z, yaw in STRAYS:
        site.add(arrow().turn(z=-55).place((x, -0.3, z), yaw))

    prop, model = target(), site.borrows(archer())
    for index, lane in enumerate(LANES):
        site.station(prop, lane_point(lane, RANGE), BEARING, RANGE)
        site.show(model.mesh("archery", (1.6, 2.05, 2.5, 1.5)[index % 4]), lane_point(lane), BEARING)
    return site
