"""The golem pit: a stone giant on scorched ground, set upon with clubs and spears."""

import itertools

import numpy as np

from ..camp import plants, props
from ..camp.forms import MOSS, decal, shield, skull
from ..effects import flash, missile, puffs, star, visible
from ..kit import LIDDED, OPEN, Model, Node, beam, blob, cone, ease, hull, join, lathe, palette, polar, ribbon, taper
from ..kit.palette import BANNER, FLAME, FLAME_CORE, IRON, WOOD, rgb, shade
from ..orc_body import HIP_HEIGHT, Outfit, horned_helmet, orc
from ..orc_motion import Stance, delayed, keyed, perform, wave
from ..orcs import actor
from .site import DETAIL, MARK, Site, ahead, patch

GOLEM = (-5, 0, 2)
GOLEM_BEARING = -8
GOLEM_SCALE = 2.35
CLUB_RANGE = 7.1
SPEAR_RANGE = 13
FIGHT_TIME = 60
ATTACKS = 16
ATTACK_TIME = 3.4
GAP = 25
GRANITE = rgb(0xAEB8CC)
ASH = rgb(0xA88468)
BASALT = rgb(0x6C7188)
PIT_ROCK = rgb(0x9A7561)

# Each fighter's bearing and distance from the golem. Those who stand in the others' way come last.
FIGHTERS = [
    (-58, CLUB_RANGE), (28, SPEAR_RANGE), (18, CLUB_RANGE), (-101, CLUB_RANGE),
    (2, SPEAR_RANGE), (-21, SPEAR_RANGE), (-44, SPEAR_RANGE), (-68, SPEAR_RANGE),
]  # fmt: skip

ASLEEP = Stance(crouch=0.4, lean=14, nod=4).arms(22, out=16)
LOOMING = Stance(lean=4, nod=-12, crouch=0.05).arms(16, out=18)
ROARING = Stance(lean=-16, nod=-26).arms(150, out=48)
SOLDIER = Outfit(headgear=horned_helmet(), shirt=BANNER)


def boulder(size, seed, colour=GRANITE, points=12):
    return blob(1, colour, seed, points, 0.1).scale(*size).mottled(0.05, seed)


def golem_head():
    """Craggy, with a heavy brow over burning eyes and a jaw like a trough."""
    outline = [(0.55, 0, 0.5), (0.55, 0.75, 0.56), (0.25, 1.12, 0.3), (-0.5, 0.85, 0.45), (-0.5, 0, 0.4), (0, 0.5, 0.7)]
    cranium = hull(outline + [(x, y, -z) for x, y, z in outline], GRANITE).paint_top(MOSS, 0.8)
    socket = decal([(0.04, 0.26), (0.5, 0.28), (0.54, 0.72), (0.04, 0.6)], palette.INK).move(x=0.56)
    eye = decal([(0.12, 0.34), (0.43, 0.36), (0.46, 0.64), (0.12, 0.5)], FLAME_CORE).move(x=0.575).unlit()
    brow = beam((0.56, 0.64, 0), (0.52, 0.86, 0.66), 0.2, BASALT)
    tooth = cone(0.13, 0.3, palette.BONE, 3).floorless().move(0.72, 0.12, 0.36)
    jaw = taper((0.8, 0.85), (1.1, 1.2), 0.4, GRANITE).paint_top(FLAME).move(0.28, -0.26)
    return cranium + jaw + (socket + eye + brow + tooth).paired()


def golem_torso():
    chest = boulder((1.05, 1.1, 1.5), 3, points=22).move(y=1.3).paint_top(MOSS, 0.75)
    hips = boulder((0.8, 0.6, 0.95), 4, BASALT).move(y=0.2)
    heart = lathe([(0.42, 0), (0, 0.3)], FLAME, 4, caps=OPEN).turn(y=45).turn(z=-90).move(0.93, 1.15)
    spikes = (beam((-0.5, 1.8, z), (-1, 3 - abs(z), z * 1.5), 0.45, FLAME, 4, 0, caps=OPEN) for z in (-0.55, 0, 0.55))
    return chest + hips + (heart + join(spikes)).mottled(0.1).unlit()


def golem_arm():
    shoulder = boulder((0.7, 0.62, 0.68), 5).paint_top(MOSS, 0.7)
    elbow = boulder((0.42, 0.6, 0.42), 6, BASALT, 9).move(0, -0.8, 0.1)
    shackle = lathe([(0.56, -1.25), (0.52, -1)], IRON, 6).move(z=0.12)
    return shoulder + elbow + shackle + boulder((0.72, 0.66, 0.66), 7).move(0.1, -1.65, 0.12)


def golem_rig():
    """Jointed like an orc and modelled at an orc's size, so that the same stances move it."""
    foot = taper((1.25, 0.95), (0.8, 0.7), 0.55, GRANITE).move(0.12, -HIP_HEIGHT)
    leg = boulder((0.45, 0.6, 0.45), 8, BASALT, 9).move(y=-0.3) + foot
    body = Node("Body", golem_torso(), (0, HIP_HEIGHT, 0))
    body.children.append(Node("Head", golem_head().scale(1.12), (0.65, 2.05, 0)))
    rig = Node("Giant", children=[body])
    for name, side in (("Left", 1), ("Right", -1)):
        body.children.append(Node(name + "Arm", golem_arm().scale(1, 1, side), (0, 1.7, 1.55 * side)))
        rig.children.append(Node(name + "Leg", leg, (0, HIP_HEIGHT, 0.62 * side)))
    return rig


def slam():
    """Like the other attacks, gives its keys and the times at which the ground shakes."""
    raised = Stance(lean=-18, nod=-10).arms(175, out=8)
    down = Stance(lean=40, crouch=0.4, nod=-25, forward=-0.2).arms(70, out=-20)
    return [(1.1, raised), (1.4, raised.but(lift=0.15)), (1.65, down, ease.speed_up), (2.3, down)], [1.65]


def swipe():
    drawn = LOOMING.but(twist=42, right=115, right_out=55, look=-30, lean=-4)
    swung = LOOMING.but(twist=-45, right=108, right_out=-10, look=20, lean=6)
    return [(1, drawn), (1.4, swung, ease.speed_up), (1.9, swung), (2.9, LOOMING)], []


def stomp():
    """After which it drums on its chest."""
    drumming = ROARING.arms(80, out=-35)
    keys = [
        (0.9, LOOMING.but(lean=-10, roll=-10, left_leg=55, left_knee=0.35).arms(40, out=50)),
        (1.15, LOOMING.but(crouch=0.25, lean=16), ease.speed_up),
        (1.9, drumming.but(left=120)),
        (2.15, drumming.but(right=120)),
        (2.4, drumming.but(left=120)),
        (2.65, drumming.but(right=120)),
    ]
    return keys, [1.15]


def golem():
    """It wakes with a roar, fights for as long as a training lasts, and sinks back to sleep."""
    keys = [(0, ASLEEP), (0.9, ROARING, ease.overshoot), (1.8, ROARING.but(roll=5)), (2.6, LOOMING)]
    quakes = []
    for attack in itertools.islice(itertools.cycle((slam, swipe, stomp)), ATTACKS):
        start = keys[-1][0]
        moves, blows = attack()
        keys += delayed([*moves, (ATTACK_TIME, LOOMING)], start)
        quakes += [start + time for time in blows]
    keys.append((FIGHT_TIME - 0.5, ASLEEP))

    rig = golem_rig()
    fight = perform("golem", FIGHT_TIME, keyed(*keys), rig, loop=False, then="idle").sound(0.1, "GolemSummon")
    for time in quakes:
        flash(fight.sound(time, "PunchHeavy"), "Dust", time, 0.7)
    idle = perform("idle", 4, lambda t: ASLEEP.but(lean=14 - 3 * wave(t, 4), nod=4 - 5 * wave(t, 4, -0.1)), rig)
    idle.key("Dust", 0, scale=0)
    dust = Node("Dust", puffs(3.2, count=9, size=0.32), (3, 0, 0))
    return Model("Golem", [Node("Size", scale=GOLEM_SCALE, children=[rig]), dust], [idle, fight])


def fighter(name, rig, extras, keys, add_effects):
    """One attack in four clips with longer and longer rests, so that fighters who start together drift apart."""
    model = Model(name, [rig, *extras])
    for number, rest in enumerate((0.2, 0.55, 0.9, 1.25), 1):
        clip = perform(f"attack{number}", keys[-1][0] + rest, keyed(keys[0], *delayed(keys, rest)), rig)
        add_effects(clip, rest)
        model.clips.append(clip)
    return model


def clubber():
    club = lathe([(0.13, -0.4), (0.2, 1.1), (0.5, 2.1), (0, 2.5)], [WOOD, IRON, IRON], 4, caps=OPEN).turn(z=-90)
    rig = orc(SOLDIER, right_hand=club)
    ready = Stance(lean=8, right=50, right_grip=20, left=45).legs(14)
    raised = Stance(forward=-0.4, lean=-18, twist=24, right=178, right_grip=-30, left=80).legs(10)
    struck = Stance(forward=1.3, lift=0.7, lean=16, twist=-24, right=112, right_grip=-75, right_reach=0.3).legs(30)
    hit = 0.92
    keys = [
        (0, ready),
        (0.5, raised),
        (0.7, raised.but(crouch=0.25)),
        (hit, struck, ease.speed_up),
        (1.3, ready.but(forward=-0.8, lean=-8, right=100), ease.slow_down),
        (2, ready),
    ]

    def strike(clip, delay):
        flash(clip.sound(hit + delay, "AttackGolem"), "Spark", hit + delay)

    return fighter("orc_clubber", rig, [Node("Spark", star(1.3), (4.8, 3.2, 0))], keys, strike)


def spear():
    """Its point is at the origin."""
    shaft = beam((-4, 0, 0), (-0.6, 0, 0), 0.15, palette.WOOD_CUT, 3, caps=OPEN)
    return shaft + beam((-0.9, 0, 0), (0, 0, 0), 0.32, palette.STEEL, 3, 0, (True, False))


def spearman():
    rig = orc(SOLDIER, right_hand=spear().move(x=2.4))
    ready = Stance(right=62, right_grip=10, nod=-10).legs(10)
    drawn = Stance(forward=-0.6, lean=-16, twist=35, look=-32, right=205, right_grip=-200, left=105).legs(22)
    thrown = Stance(forward=0.5, lean=24, twist=-30, look=24, nod=-28, right=105, right_grip=-65, left=-30).legs(26)
    keys = [
        (0, ready),
        (0.6, drawn),
        (0.9, drawn.but(lean=-22)),
        (1.08, thrown, ease.speed_up),
        (1.6, thrown),
        (2.2, ready),
        (2.9, ready),
    ]
    goal = (SPEAR_RANGE - 2.8, 5, 0)

    def throw(clip, delay):
        leaves, lands = 1.04 + delay, 1.45 + delay
        missile(clip, "Spear", (3.4, 3.5, -0.6), goal, leaves, lands, arc=1)
        visible(clip, "Spear", leaves, lands + 0.1, shrink=0.1)
        flash(clip.sound(lands, "AttackGolem"), "Spark", lands)
        clip.key("RightTool", 0, scale=1).key("RightTool", leaves, ease.step, scale=0)
        clip.key("RightTool", 2.2 + delay, scale=0).key("RightTool", 2.5 + delay, ease.overshoot, scale=1)

    return fighter("orc_spearman", rig, [Node("Spear", spear()), Node("Spark", star(1.2), goal)], keys, throw)


def fissure(bearing, length, seed):
    """A glowing crack that runs out from under the golem."""
    wander = np.random.RandomState(seed).uniform(-11, 11, 5)
    path = [polar(2.5 + length * step / 4, bearing + wander[step])[::2] for step in range(5)]
    widths = np.linspace(1, 0.05, 5)
    return ribbon(path, widths, shade(ASH, 0.5), MARK + 0.002) + ribbon(path, widths * 0.45, FLAME, DETAIL).unlit()


def wall_in(site):
    bearings = site.rim(26, GAP + 9)
    for index, bearing in enumerate(bearings):
        is_far_side = np.cos(np.radians(bearing - 215)) > 0.25
        height = (3 if is_far_side else 1.5) + 0.5 * (index * 3 % 4) * is_far_side + 0.25 * (index % 2)
        colour = shade(PIT_ROCK, 0.95 + 0.08 * (index % 3))
        column = lathe([(1.75, 0), (1.55, height * 0.7), (1.1, height)], colour, 5, caps=LIDDED)
        column = column.paint_top(shade(PIT_ROCK, 1.25)).mottled(0.04, index)
        site.put(column, 15.6 + 0.3 * (index % 2), bearing, 47 * index)


def surround(site):
    figures = {CLUB_RANGE: clubber(), SPEAR_RANGE: spearman()}
    clips = {distance: itertools.cycle(model.clips) for distance, model in figures.items()}
    for index, (bearing, distance) in enumerate(FIGHTERS):
        model, clip = figures[distance], next(clips[distance])
        site.use(model)
        # An orc turns to its spot's parent, so that stands a step nearer to the golem.
        figure = {"position": (-1, 0, 0), **actor(model, default=clip.name, restarts=True)}
        name = f"Fighter{index + 1}"
        site.children[name] = {
            "position": ahead(GOLEM, bearing, distance - 1),
            "rotation": (0, 180 - bearing, 0),
            "active": False,
            "children": {"Figure": figure, "Spot": {"position": (-1, 0, 0)}},
        }
        site.fields["TrainingPos"].append(f"{name}/Spot")
        site.show(model.mesh(clip.name, 1 + 0.1 * index), ahead(GOLEM, bearing, distance), bearing + 180)


def design():
    site = Site("T101", "TrainingGolem", FLAME, __file__)
    site.pave(rgb(0xD1AE88), ASH)
    site.gateway(GAP)
    wall_in(site)
    cracks = (fissure(bearing, 6.5 + 3 * np.cos(np.radians(bearing)), seed=bearing) for bearing in range(0, 360, 45))
    site.add((patch(5.2, shade(ASH, 0.88), MARK, 4, 14, 0.1) + join(cracks)).move(*GOLEM))
    for bearing in (135, 186, 75):
        site.brazier(12.8, bearing)
    site.put(props.weapon_rack(), 13, 335, facing=100, scale=0.8)
    site.put(skull().turn(z=25), 12.3, 105, facing=30, scale=0.7)
    site.put(shield(1.1, BANNER).turn(z=80).move(y=0.2), 12, 22)
    site.put(plants.rock(2), 12.8, 160, scale=0.8)

    giant = golem()
    site.use(giant)
    site.children["Golem"] = {"position": GOLEM, "rotation": (0, -GOLEM_BEARING, 0), **actor(giant)}
    site.fields["AnimatorGolem"] = "Golem"
    site.show(giant.mesh("golem", 3.5), GOLEM, GOLEM_BEARING)

    surround(site)
    return site
