"""The swamp run: one lap of planks, stumps, a wall, deep mud, a log and a net."""

import bisect
from typing import Callable, NamedTuple

import numpy as np

from ..camp import plants
from ..camp.forms import LOG, MOSS, PLANK, block, log, pole, stake, tube
from ..effects import flash, puffs
from ..kit import (
    LIDDED,
    OPEN,
    Mesh,
    Node,
    blob,
    cone,
    ease,
    heading,
    join,
    lathe,
    loft,
    palette,
    polar,
    polygon,
    ring,
)
from ..kit.palette import BANNER, GOLD, ROPE, WOOD_CUT, WOOD_DARK, rgb, shade
from ..orc_body import Outfit, bandana, orc
from ..orc_motion import Stance, keyed, perform, stride, wave
from .ride import COURSE_TIME, ride, show_riders
from .site import AMBIENT_TIME, DETAIL, MARK, PATCH, Site, patch

GAP = 14
WATER = rgb(0x55A890)
MIRE = rgb(0x7C6A3E)
BOG = rgb(0x7AA84B)
LILY = rgb(0x93D05A)
SPRAY = rgb(0xC9F2E2)
DECK = 0.7
WALL = 4.4
BEAM = 1.5
WAIST = -1.3
BLEND_TIME = 0.25


def run(time, share):
    return share, stride(time, 0.62, 38).but(lean=14)


def hop(time, share):
    poised = Stance(crouch=0.35, lean=24, nod=-20).arms(-35)
    flying = Stance(lean=8).arms(135, out=30).legs(35)
    wobbling = Stance(roll=12, crouch=0.15).arms(20, out=80)
    pose = keyed(
        (0, wobbling), (0.2, wobbling.but(roll=-10)), (0.48, poised), (0.7, flying), (1, poised.arms(50, out=50))
    )(share)
    gone = max(0, (share - 0.55) / 0.45)
    return gone, pose.but(lift=7 * gone * (1 - gone))


def climb(time, share):
    reach = wave(time, 1)
    pose = Stance(lean=6, nod=-25, roll=6 * reach, left=140 + 28 * reach, right=140 - 28 * reach)
    return share, pose.but(left_leg=35 - 30 * reach, right_leg=35 + 30 * reach, lift=0.1 * wave(time, 0.5))


def cheer(time, share):
    return share, Stance(lift=0.45 * abs(wave(time, 1)), lean=-8, nod=-18).arms(160, out=30 + 10 * wave(time, 0.5))


def dive(time, share):
    return share, Stance(lift=11 * share * (1 - share), left_leg=70, right_leg=70).arms(150, out=45)


def wade(time, share):
    push = wave(time, 1.3)
    return share, Stance(lean=10, twist=24 * push, look=-18 * push, nod=-14, lift=0.08 * wave(time, 0.65)).arms(
        125, out=50
    )


def balance(time, share):
    sway = wave(time, 2.1) + 0.4 * wave(time, 0.9)
    return share, stride(time, 1.1, 24).arms(0, out=85).but(roll=13 * sway, twist=0, lean=4, nod=8, lift=0)


def crawl(time, share):
    pull = wave(time, 1.1)
    pose = Stance(
        tip=80, forward=-1.8, lift=0.55, nod=-55, twist=12 * pull, left=145 + 25 * pull, right=145 - 25 * pull
    )
    return share, pose.but(left_out=35, right_out=35, left_leg=-12 * pull, right_leg=12 * pull, astride=15)


def boardwalk(length):
    count = round(length / 1.05)
    boards = []
    for index in range(count + 1):
        board = block(0.92, 0.2, 3.2, shade(PLANK, 0.9 + 0.06 * (index * 2 % 3))).turn(y=4 * (index * 5 % 3 - 1))
        # The last one dips under the next boardwalk's first.
        height = DECK - 0.2 + 0.02 * (index % 2) - 0.05 * (index == count)
        boards.append(board.move(length * index / count, height))
    piles = (lathe([(0.3, 0), (0.28, 1.4)], WOOD_DARK, 4, caps=LIDDED).move(x, 0, 1.75) for x in (0.6, length - 1))
    return join(boards) + join(piles).paired()


def stepping_stump(length):
    stump = lathe([(1.35, 0), (1.1, 0.35), (1.1, DECK)], LOG, 7, caps=LIDDED).paint_top(WOOD_CUT)
    return (stump + ring(1.35, 1.7, shade(WATER, 1.25), 7, MARK)).move(x=length)


def scaffold(length):
    """The wall's top. Its climbing side is at x = 0."""
    upright = lathe([(0.5, 0), (0.5, WALL - 0.2)], LOG, 5, caps=OPEN)
    logs = (upright.move(0.2, 0, 0.9 * (i - 2)) for i in range(5))
    rungs = (pole((-0.35, y, -2), (-0.35, y, 2), 0.22, ROPE) for y in (1.5, 2.5, 3.5))
    legs = pole((length, 0, 1.9), (length, WALL, 1.9), 0.45) + pole(
        (0.3, 0.6, 1.9), (length, WALL - 0.5, 1.9), 0.3, PLANK
    )
    deck = (
        block(length + 1.2, 0.3, 0.85, shade(PLANK, 0.92 + 0.08 * (i % 2))).move(z=0.92 * (i - 2)) for i in range(5)
    )
    return join(logs) + join(rungs) + legs.paired() + join(deck).move(length / 2 + 0.3, WALL - 0.3)


def mud(length):
    return patch(2.9, MIRE, PATCH + 0.002, 5, 12, 0.08).scale((length + 4) / 5.8, 1, 1).move(x=length / 2)


def tree_trunk(length):
    trestles = (log(3, 0.35, WOOD_DARK).turn(y=90).move(x, 0.25) for x in (1, length - 1))
    return log(length + 1.6, 0.55).move(length / 2, BEAM - 0.55) + join(trestles)


def net(length):
    xs = np.linspace(2.6, length - 2.6, 6)
    posts = (stake(0.25, 3.4, WOOD_DARK, 4).move(x, 0, 2.3) for x in (xs[0], length / 2, xs[-1]))
    across = (pole((x, 2.8, -2.3), (x, 2.8, 2.3), 0.13, ROPE) for x in xs)
    along = (pole((xs[0], 2.8, z), (xs[-1], 2.8, z), 0.13, ROPE) for z in np.linspace(-2.3, 2.3, 5))
    return mud(length) + join(posts).paired() + join(across) + join(along)


class Leg(NamedTuple):
    """A straight part of the course. Its gait gives the share gone and the stance; its prop is built along +x."""

    end: tuple
    effort: float  # Its time, in proportion to the other legs'.
    gait: Callable
    prop: Callable = None


ENTRY = polar(17.5, 99)
WALL_FOOT, WALL_END = np.array(polar(14.5, 208, DECK)), np.array(polar(14.5, 226, WALL))
WALL_TOP = np.array((WALL_FOOT[0], WALL, WALL_FOOT[2]))
COURSE = [
    Leg(polar(15.5, 109, DECK), 0.8, run),
    Leg(polar(15.5, 132, DECK), 1.6, run, boardwalk),
    Leg(polar(13, 146, DECK), 1.2, run, boardwalk),
    Leg(polar(15.5, 158, DECK), 1.9, hop, stepping_stump),
    Leg(polar(13, 170, DECK), 1.9, hop, stepping_stump),
    Leg(polar(15.5, 182, DECK), 1.9, hop, stepping_stump),
    Leg(polar(14, 195, DECK), 1.9, hop, stepping_stump),
    Leg(WALL_FOOT, 1.9, hop, stepping_stump),
    Leg(WALL_TOP, 4.5, climb),
    Leg(WALL_END, 1.2, run, lambda length: scaffold(length - 1.4).move(x=1.6)),
    Leg(WALL_END, 2, cheer),
    Leg(polar(14.5, 246, WAIST), 1.1, dive),
    Leg(polar(14.5, 283, WAIST), 8.5, wade, mud),
    Leg(polar(14.5, 297, BEAM), 1.4, hop),
    Leg(polar(15, 345, BEAM), 9.5, balance, tree_trunk),
    Leg(polar(15, 358), 1.6, hop),
    Leg(polar(15, 50), 10.5, crawl, net),
    Leg(polar(15.5, 57, DECK), 0.7, run),
    Leg(polar(16.5, 73, DECK), 1.3, run, boardwalk),
    Leg(polar(17.5, 82), 0.8, run),
    Leg(polar(17.5, 82), 2.2, cheer),
]
STARTS = [ENTRY, *(leg.end for leg in COURSE)]
TIMES = np.cumsum([0, *(leg.effort for leg in COURSE)]) * COURSE_TIME / sum(leg.effort for leg in COURSE)


def leg_yaws():
    """Each leg's heading. One that goes nowhere on the map looks where the next will go."""
    yaws = [-90]
    for start, leg in reversed(list(zip(STARTS, COURSE))):
        is_level_move = np.hypot(*np.subtract(leg.end, start)[::2]) > 0.01
        yaws.append(heading(start, leg.end) if is_level_move else yaws[-1])
    return np.unwrap(yaws[:0:-1], period=360)


YAWS = leg_yaws()


def runner_at(time):
    """The runner's position, yaw and stance, eased out of the leg before."""

    def on_leg(index):
        share = min((time - TIMES[index]) / (TIMES[index + 1] - TIMES[index]), 1)
        return COURSE[index].gait(time, share)

    index = min(bisect.bisect_right(TIMES, time), len(COURSE)) - 1
    before = max(index - 1, 0)
    gone, stance = on_leg(index)
    blend = ease.smooth(min((time - TIMES[index]) / BLEND_TIME, 1))
    position = np.add(STARTS[index], np.subtract(STARTS[index + 1], STARTS[index]) * gone)
    return position, YAWS[before] + (YAWS[index] - YAWS[before]) * blend, on_leg(before)[1].toward(stance, blend)


def runner(site):
    rig = orc(Outfit(headgear=bandana(palette.BONE), shirt=BANNER))
    splash = Node("Splash", puffs(1.9, SPRAY, 7), (0, -WAIST, 0))
    rider = Node("Rider", children=[rig, splash, Node("TimerHook")])
    clip = perform("swamp", COURSE_TIME, lambda t: runner_at(t)[2], rig, loop=False)
    clip.drive("Rider", move=lambda t: runner_at(t)[0], turn=lambda t: (0, runner_at(t)[1], 0))
    for leg, time in zip(COURSE, TIMES[1:]):
        if leg.gait in (hop, dive):
            clip.sound(time, "Obstacle")
        if leg.gait is dive:
            flash(clip, "Splash", time - 0.05, 0.8)
    ride(site, "orc_swamp", rider, clip, ENTRY, COURSE[-1].end)
    show_riders(site, rider, clip, (2, 9.2, 20.5, 28, 38, 50))


def willow():
    trunk = tube([(0, 0, 0), (0.2, 1, 0), (-0.5, 4, 0), (0.4, 7, 0)], (1.7, 1, 0.8, 0.6), WOOD_DARK)
    crown = Mesh()
    for index, (at, radius) in enumerate((((0.3, 8.4, 0), 3.1), ((2.2, 6.9, -2), 2.2), ((-1.6, 7.1, 2.2), 2.3))):
        colour = shade(rgb(0x78B548), 1 + 0.09 * index)
        strand = cone(0.5, 1, shade(colour, 1.15), 3).floorless()
        strands = (strand.scale(1, -2 - 0.6 * (i % 3), 1).move(*polar(radius * 0.8, 60 * i)) for i in range(6))
        crown += (blob(radius, colour, index, 14, 0.08).scale(1, 0.6, 1) + join(strands)).move(*at)
    return trunk + crown.mottled(0.04)


def lily(seed):
    pad = polygon(
        [(0, 0), *(polar(0.95, 25 + 52 * corner)[::2] for corner in range(7))],
        shade(LILY, 1 - 0.06 * (seed % 3)),
        DETAIL,
    )
    bloom = lathe([(0.15, 0.1), (0.45, 0.5), (0, 0.3)], [rgb(0xFF9FC4), palette.WHITE], 5, caps=OPEN)
    return pad + bloom if seed % 3 == 0 else pad


def crocodile():
    """Only what shows above the water, heading along +z."""
    green = rgb(0x356B3C)
    waterline = [(2.9, 0, 0.4), (0.6, 0, 0.85), (-4, 0, 0), (0.6, 0, -0.85), (2.9, 0, -0.4)]
    ridge = [(2.7, 0.4, 0.25), (0.6, 0.6, 0.4), (-2, 0.4, 0), (0.6, 0.6, -0.4), (2.7, 0.4, -0.25)]
    back = loft([waterline, ridge], green, caps=LIDDED)
    eye = blob(0.3, GOLD, 1, 6).move(1.2, 0.7, 0.35).paired()
    scutes = join(cone(0.3, 0.55, shade(green, 0.8), 3).floorless().move(x, 0.42) for x in (0, -0.8, -1.6))
    return (back + eye + scutes).turn(y=-90)


def design():
    site = Site("T2", "TrainingSwamp", palette.PINE, __file__)
    site.pave(BOG, rgb(0x5C8440), patches=0)
    site.add(patch(19.6, shade(WATER, 1.15), PATCH - 0.002, 3, 30, 0.035), patch(18.4, WATER, PATCH, 3, 30, 0.035))
    site.put(patch(5, palette.ROAD, MARK + 0.002, 2, 14, 0.05).scale(1.1, 1, 1.3), 18, 90)
    site.gateway(GAP)
    site.rope_fence(lambda index: stake(0.4, 3, WOOD_DARK).turn(x=7 * (index % 3 - 1)), 23, GAP, 1.9, ROPE)
    for index, bearing in enumerate(site.rim(17, GAP + 12)):
        clump = plants.reeds() + plants.tuft(MOSS).move(z=-1)
        site.put(clump, 19.6 + 0.5 * (index % 2), bearing, 70 * index, 1 + 0.2 * (index % 3))

    for start, leg, yaw in zip(STARTS, COURSE, YAWS):
        if leg.prop:
            site.add(leg.prop(np.hypot(*np.subtract(leg.end, start)[::2])).place((start[0], 0, start[2]), yaw))

    site.add(patch(5.2, MIRE, MARK, 6, 11), patch(4.3, BOG, DETAIL, 6, 11))
    site.put(willow(), 1.5, 45, facing=130, scale=0.9)
    site.put(plants.toadstools(), 3, 350, scale=1.2)
    site.put(plants.reeds(), 3.6, 110)
    site.scatter(lily, 13, inner=9.2, outer=10.2, seed=1, gap=5)
    site.scatter(lily, 7, inner=17.3, outer=17.9, seed=5, gap=35)
    swimmer = crocodile().scale(0.8).move(x=7.2)
    site.animate("Crocodile", swimmer, (0, 0.05, 0), turn=lambda t: (0, -360 * t / AMBIENT_TIME, 0))

    runner(site)
    return site
