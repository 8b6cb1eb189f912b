"""The boxing ring: a roped canvas, where each orc straps a pad on a dummy and beats it."""

from ..camp import props
from ..camp.forms import HIDE, PLANK, block, decal, emblem, pole, striped
from ..effects import flash, star
from ..kit import LIDDED, OPEN, Model, Node, beam, blob, disc, ease, lathe, palette, polar, ring
from ..kit.palette import BANNER, BLUE, BONE, GOLD, INK, IRON, STRAW, WOOD, WOOD_DARK, rgb, shade
from ..orc_body import Outfit, mohawk, orc
from ..orc_motion import Stance, keyed, perform, wave
from .site import DETAIL, MARK, PATCH, Site

REACH = 3.0
GAP = 24
CANVAS = rgb(0x5E9BDD)
PAD_HEIGHT = 1.3

# Each dummy's x and z, and the bearing of the orc who faces it. None stands in the way to another.
DUMMIES = [
    (3.4, 3.2, 90), (-5.1, -0.8, 107), (7.7, -3.4, 75), (-4.8, 5.5, 135), (5.4, 9.4, 135),
    (-11.6, -1.4, 102), (12, 0.6, 95), (-1.5, 11.6, 133), (-8.9, 7.7, 53),
]  # fmt: skip

GUARD = Stance(lean=6, twist=12, nod=-4).arms(88, out=-8, reach=-0.4).legs(14)
JAB = GUARD.but(lean=12, twist=30, look=-24, left=102, left_out=-2, left_reach=0.3).legs(20)
DRAWN = GUARD.but(lean=-6, twist=42, look=-38, right=55, right_out=35, forward=-0.2)
CROSS = GUARD.but(lean=16, twist=-32, look=26, right=106, right_out=-2, right_reach=0.3, left=60).legs(24)
DUCKED = GUARD.but(crouch=0.38, lean=24, nod=-18)

# The sound of a hit, and how far it tips the pad.
LIGHT, HEAVY = ("Punch", 9), ("PunchHeavy", 20)


def punch(time, stance, before=GUARD):
    """The keys of one blow that lands at `time`."""
    return [(time - 0.12, before), (time, stance, ease.speed_up), (time + 0.08, stance)]


def one_two():
    """Like the other moves, gives its keys and, by time, its hits."""
    keys = [*punch(0.5, JAB), *punch(0.95, JAB), *punch(1.6, CROSS, DRAWN), (1.85, CROSS), (2.3, GUARD), (2.8, GUARD)]
    return keys, {0.5: LIGHT, 0.95: LIGHT, 1.6: HEAVY}


def hooks():
    left_drawn = DUCKED.but(twist=-35, look=30, left_out=70, left_reach=0, roll=14)
    right_drawn = DUCKED.but(twist=40, look=-34, right_out=70, right_reach=0, roll=-14)
    keys = [
        *punch(0.7, JAB.but(twist=48, left_out=22, roll=-8), left_drawn),
        *punch(1.5, CROSS.but(twist=-50, right_out=22, roll=8), right_drawn),
        (2.1, GUARD),
        (2.6, GUARD),
    ]
    return keys, {0.7: HEAVY, 1.5: HEAVY}


def uppercut():
    soaring = CROSS.but(lift=1.7, lean=-12, nod=-20, right=172, right_out=10, left=10, spin=-170, left_knee=0.3)
    keys = [
        *punch(0.45, JAB),
        (0.95, DUCKED.but(twist=35, right=10)),
        *punch(1.3, CROSS.but(right=118), DUCKED.but(twist=40, right=0)),
        (1.65, soaring, ease.slow_down),
        (2.0, DUCKED.but(spin=-360), ease.speed_up),
        (2.4, GUARD.but(spin=-360)),
        (3.0, GUARD.but(spin=-360)),
    ]
    return keys, {0.45: LIGHT, 1.3: HEAVY}


def headbutt():
    """Which leaves him reeling."""
    reared = Stance(lean=-24, nod=-18, forward=-0.4).arms(30, out=55).legs(14)
    butted = Stance(lean=34, nod=10).arms(-35, out=25).legs(24)
    reeling = Stance(forward=-0.5, lean=-5, roll=14, look=25)
    keys = [
        (0.6, reared),
        *punch(0.95, butted, reared),
        (1.6, reeling),
        (2.0, reeling.but(roll=-14, look=-25)),
        (2.4, reeling),
        (2.9, GUARD),
        (3.3, GUARD),
    ]
    return keys, {0.95: HEAVY}


def flurry():
    """Four quick ones, a drop kick, and a flex."""
    blows = {0.4: JAB, 0.65: CROSS, 0.9: JAB, 1.15: CROSS}
    kick = Stance(lift=1.5, forward=1.9, tip=-62, lean=35, left_leg=32, right_leg=24).arms(30, out=70)
    flex = Stance(lean=-8, nod=-16).arms(170, out=35, reach=0.25)
    keys = [
        *(key for time, blow in blows.items() for key in punch(time, blow)),
        (1.65, DUCKED),
        (1.95, kick, ease.slow_down),
        (2.35, DUCKED, ease.speed_up),
        (2.7, flex, ease.overshoot),
        (3.1, flex),
        (3.5, GUARD),
        (3.8, GUARD),
    ]
    return keys, {**dict.fromkeys(blows, LIGHT), 1.95: HEAVY}


def on_toes(motion, duration):
    """The motion with a boxer's bounce under it."""
    beat = duration / round(duration / 0.45)
    return lambda time: motion(time).but(lift=motion(time).lift + 0.06 + 0.06 * wave(time, beat))


def boxer():
    rig = orc(Outfit(GOLD, mohawk(BANNER), sash=None, gloves=BANNER))
    pad = lathe([(0.55, -0.25), (0.88, 0.2), (0.88, 1.1), (0.5, 1.5)], [HIDE, BANNER, HIDE], 6, caps=LIDDED)
    spark = Node("Spark", star(1.3), (2.2, 2.4, 0))
    model = Model("orc_boxing", [rig, Node("Pad", pad, (REACH, PAD_HEIGHT, 0)), spark])
    for number, move in enumerate((one_two, hooks, uppercut, headbutt, flurry), 1):
        keys, hits = move()
        duration = keys[-1][0]
        clip = perform(f"boxing{number}", duration, on_toes(keyed((0, GUARD), *keys), duration), rig)
        for time, (sound, tilt) in hits.items():
            flash(clip.sound(time, sound), "Spark", time, 0.22)
            clip.key("Pad", time - 0.01, ease.spring, turn=(0, 0, 0), scale=1)
            clip.key("Pad", time + 0.07, ease.slow_down, turn=(0, 0, -tilt), scale=(0.85, 1.05, 1.15))
        clip.key("Pad", 0, turn=(0, 0, 0), scale=1).key("Pad", max(hits) + 0.75, ease.spring, turn=(0, 0, 0), scale=1)
        model.clips.append(clip)
    return model


def dummy():
    """A straw knight with a bucket on his head, looking along -x."""
    foot = lathe([(0.95, 0), (0.85, 0.35)], WOOD_DARK, 6, caps=LIDDED) + pole((0, 0, 0), (0, 1.4, 0), 0.36, WOOD)
    body = lathe(
        [(0.3, 1.1), (0.6, 1.6), (0.62, 1.95), (0.58, 2.5), (0.2, 3)], [STRAW, BLUE, STRAW, STRAW], 6, caps=OPEN
    )
    arms = beam((0, 2.5, -1.1), (0, 2.5, 1.1), 0.28, WOOD) + blob(0.36, STRAW, 1, 6).move(0, 2.5, 1.1).paired()
    bucket = lathe([(0.62, 2.95), (0.52, 3.85), (0.12, 3.95), (0, 4.5)], [palette.STEEL, IRON, BLUE], 6, caps=OPEN)
    slit = decal([(-0.28, 3.35), (0.28, 3.35), (0.28, 3.55), (-0.28, 3.55)], INK).move(x=0.52).turn(y=180)
    return Model.still("Dummy", foot + body + arms + bucket + slit)


def gong():
    frame = pole((0, 0, 2.2), (0, 5.4, 2.2), 0.45, BANNER).paired() + beam((0, 5.4, -3), (0, 5.4, 3), 0.5, WOOD_DARK)
    plate = lathe([(1.7, 0), (1.5, 0.22), (0.6, 0.15), (0, 0.5)], [shade(GOLD, 0.85), GOLD, palette.FLAME_CORE], 10)
    return frame + plate.turn(z=-90).move(y=3) + pole((0, 4.5, 0.6), (0, 5.3, 0.8), 0.12, palette.ROPE).paired()


def barbell():
    weight = lathe([(0.85, -0.3), (0.85, 0.3)], palette.STONE_DARK, 7).turn(x=90).move(0, 0.85, 1.4)
    return weight.paired() + beam((0, 0.85, -2), (0, 0.85, 2), 0.2, palette.STEEL)


def bench():
    return block(1.2, 0.25, 4, PLANK).move(y=0.9) + block(0.9, 0.9, 0.35, WOOD_DARK).move(z=1.5).paired()


def rope_off(site):
    bearings = site.rim(10, GAP)
    for index, bearing in enumerate(bearings[1:-1]):
        colour = (BANNER, BLUE)[index % 2]
        profile = [(0.42, 0), (0.42, 0.7), (0.66, 0.8), (0.66, 3), (0.3, 3.2), (0, 3.9)]
        site.put(lathe(profile, [WOOD_DARK, colour, colour, colour, GOLD], 6, caps=OPEN), 15.6, bearing)
    for start, end in zip(bearings, bearings[1:]):
        for height, colour in ((1.1, BANNER), (1.85, palette.WHITE), (2.6, BANNER)):
            site.add(pole(polar(15.6, start, height), polar(15.6, end, height), 0.22, colour))


def design():
    site = Site("T3", "TrainingFist", BLUE, __file__)
    site.pave(PLANK, WOOD, patches=0)
    border = striped(ring(12.9, 14.1, BANNER, 32, PATCH).turn(y=180 / 32), BONE, 32)
    site.add(disc(12.9, CANVAS, 32, PATCH).turn(y=180 / 32), border, disc(4.6, shade(CANVAS, 0.88), 24, MARK))
    site.add(ring(4.6, 5, BONE, 24, MARK), emblem(5.6).turn(z=90).turn(y=-40).move(y=DETAIL))
    site.gateway(GAP)
    rope_off(site)

    site.put(gong(), 14, 226, facing=46, scale=0.9)
    site.put(props.war_drum(), 13.6, 164, scale=0.7)
    site.put(barbell(), 14.1, 322, scale=0.85)
    site.put(bench(), 13.9, 184, scale=0.9)

    prop, model = dummy(), site.borrows(boxer())
    for index, (x, z, bearing) in enumerate(DUMMIES):
        site.add(disc(1.3, shade(CANVAS, 1.1), 12, DETAIL + 0.004).move(x, 0, z))
        spot = site.station(prop, (x, 0, z), bearing, REACH)
        site.show(model.mesh("boxing1", (1.66, 0.1, 0.55, 1.45)[index % 4]), spot, bearing)
    return site
