"""The dragon rider, who spirals down to his roost with a sack of gold, waits there and flies off."""

import numpy as np
from scipy.interpolate import CubicSpline

from .. import layout
from ..kit import Model, Node, beam, blob, box, cone, ease, heading, hull, join, sail, write_model, write_template
from ..kit.palette import BONE, FLAME_CORE, GOLD, INK, LEATHER, PURPLE, rgb, shade
from ..orc_body import Outfit, horned_helmet, orc
from ..orc_motion import Stance, perform
from . import objects, props
from .forms import at, tube, tusk, wave

SCALES, BELLY, WING = rgb(0xDB4A36), rgb(0xFBD48A), rgb(0xFF9F45)
ENTER_TIME, TOUCH_DOWN, IDLE_TIME, TAKE_OFF_TIME = 8.0, 7.0, 4.0, 10.0
BEAT_TIME = 0.8
RESTING_YAW = -8
BODY_Y = 3.6

# (time, x, y, z) from the roost. Both flights reach out of sight.
APPROACH = (
    (0, 90, 62, -260),
    (2, 20, 46, -140),
    (3.8, -34, 30, -50),
    (5.2, -28, 16, -6),
    (6.2, -7, 6, -1),
    (TOUCH_DOWN, 0, 0, 0),
)
DEPARTURE = (
    (0.6, 0, 0, 0),
    (1.6, 3, 9, 0.5),
    (3, 22, 24, 4),
    (5, 80, 42, 30),
    (7.5, 200, 60, 90),
    (TAKE_OFF_TIME, 340, 70, 170),
)


def _solid(half, colour):
    return hull([(x, y, z * side) for x, y, z in half for side in (1, -1)], colour)


def _underside(mesh):
    return mesh.paint(BELLY, mesh.facing((0.5, -1, 0), 0.45))


def _spines(*places):
    return join(cone(0.45 * size, 1.2 * size, GOLD, 4).floorless().turn(z=20).move(x, y) for x, y, size in places)


def _torso():
    trunk = _underside(
        tube([(-4, -0.2, 0), (-2, 0, 0), (1, 0.1, 0), (3.2, 0.7, 0)], (1.4, 2.4, 2.6, 1.6), SCALES, 8, (True, True))
    )
    saddle = box(2.6, 0.6, 3, LEATHER).move(0, 2.2) + box(2.2, 2, 5, PURPLE).move(0, 0.3)
    loot = props.sack().place((-2.6, 1.7, 0), 0, 1.4) + blob(0.7, GOLD, points=8).move(-2.6, 4.4)
    return trunk + saddle + loot


def _neck():
    return _underside(tube([(-0.6, -0.4, 0), (1.2, 1.2, 0), (1.8, 3.6, 0)], (1.7, 1.3, 1.05), SCALES, 6)) + _spines(
        (0.2, 1.9, 0.8), (0.7, 3.1, 0.8)
    )


def _head():
    brow = _solid(
        [(-1.2, -0.6, 1), (-1.1, 1.1, 0.9), (0.7, 1.5, 1.1), (1.2, 0.4, 1.4), (0.9, -0.4, 1.3), (-0.2, 0.3, 1.6)],
        SCALES,
    )
    snout = _solid([(0.8, 0.8, 0.9), (3.4, 0.7, 0.7), (3.7, -0.3, 0.85), (0.8, -0.4, 1.15)], SCALES)
    eye = blob(0.5, FLAME_CORE, points=8, roughness=0).move(0.95, 0.85, 1) + blob(
        0.26, INK, points=6, roughness=0
    ).move(1.25, 0.88, 1.2)
    nostril = blob(0.22, INK, points=6).move(3.3, 0.65, 0.42)
    fang = beam((3.1, -0.2, 0.7), (3.1, -1, 0.75), 0.32, BONE, 3, 0)
    horn = tusk(3, 0.45, -45).turn(z=55).move(-0.4, 1.1, 0.7)
    return brow + snout + (eye + nostril + fang + horn).paired()


def _wing(side):
    """Spread along z toward `side`, in two hinged parts."""
    name = "Left" if side > 0 else "Right"
    elbow = np.array((1.2, 0, 4.6))
    inner = sail([(0, 0, 0), elbow, (-3.9, 0, 4.6), (-3, 0, 2.4), (-3.4, 0, 0)], WING) + beam(
        (0, 0, 0), elbow, 0.8, SCALES, 4, 0.6
    )
    tips = [(-0.6, 0, 7.4), (-3.9, 0, 4.4), (-5.1, 0, 0)]
    web = sail([(0, 0, 0), tips[0], (-1.9, 0, 4.6), tips[1], (-3.5, 0, 2), tips[2]], shade(WING, 1.08))
    fingers = join(beam((0, 0, 0), tip, 0.55, SCALES, 4, 0.12) for tip in tips) + beam(
        (0, 0, 0), (1.4, 0.2, 0.3), 0.45, BONE, 3, 0
    )
    tip = Node(name + "WingTip", (web + fingers).scale(1, 1, side), elbow * (1, 1, side))
    return Node(name + "Wing", inner.scale(1, 1, side), (1.8, 1.4, 1.7 * side), children=[tip])


def _legs(thigh):
    """A pair, hanging from the origin to the ground."""
    drop = BODY_Y - 0.6
    claws = join(beam((0.9, 0.3 - drop, z), (1.8, -drop, z * 1.3), 0.4, BONE, 3, 0) for z in (-0.45, 0, 0.45))
    leg = blob(thigh, SCALES, 2, 10, 0.05) + beam((0, 0, 0), (-0.1, 0.3 - drop, 0), thigh * 1.2, SCALES, 5, 1.1)
    return (leg + box(1.8, 0.7, 1.4, SCALES).move(0.3, -drop) + claws).move(z=1.9).paired()


def _tail():
    def joint(near, far):
        return _underside(tube([(0.4, 0, 0), (-3.2, 0, 0)], (near, far), SCALES, 6)) + _spines(
            (-0.9, near * 0.7, near * 0.5 + 0.3), (-2.4, far * 0.8, far * 0.5 + 0.3)
        )

    barb = _solid([(-2.6, 0, 0.1), (-3.3, 0, 1.2), (-5.4, 0, 0), (-3.3, 0.3, 0), (-3.3, -0.3, 0)], GOLD)
    end = Node("Tail3", joint(0.65, 0.3) + barb, (-3, 0, 0), (0, 0, -22))
    return Node(
        "Tail1",
        joint(1.45, 1),
        (-3.8, -0.2, 0),
        (0, 0, 24),
        children=[Node("Tail2", joint(1.02, 0.62), (-3, 0, 0), (0, 0, -14), children=[end])],
    )


def _flight(keys, start_is_still):
    times, *coordinates = np.transpose(keys)
    curve = CubicSpline(
        times, np.transpose(coordinates), bc_type=("clamped", "natural") if start_is_still else ("natural", "clamped")
    )
    return lambda time: curve(np.clip(time, times[0], times[-1]))


def _ramp(time, start, end):
    return ease.smooth(np.clip((time - start) / (end - start), 0, 1))


def _act(name, duration, rider, airborne, path=lambda time: np.zeros(3), loop=False, then=None):
    """`airborne` gives, for a time, how much the dragon is flying (1) or resting (0)."""

    def blend(resting, flying):
        return lambda t: np.multiply(resting(t), 1 - airborne(t)) + np.multiply(flying(t), airborne(t))

    def beat(time, lag=0.0):
        return wave(time, BEAT_TIME, -lag)

    def sway(time, lag=0.0):
        return wave(time, IDLE_TIME, -lag)

    def course(time):
        ahead = path(time + 0.3) - path(time - 0.3)
        return (0, heading((0, 0, 0), ahead + (2, 0, 0)), 0)

    def rider_motion(time):
        seated = Stance(left_leg=55, right_leg=55).arms(55)
        greeting = seated.but(left=150, left_out=35 + 22 * wave(time, 0.8), look=-25, nod=-8)
        return greeting.toward(seated.but(lean=20, nod=-20), airborne(time))

    clip = perform(name, duration, rider_motion, rider, loop, then)
    clip.drive("Flight", move=path, turn=blend(lambda t: (0, RESTING_YAW, 0), course))
    clip.drive("Torso", move=blend(lambda t: (0, 0.1 * sway(2 * t), 0), lambda t: (0, 0.8 - 0.7 * beat(t, 0.1), 0)))
    clip.drive(
        "Neck", turn=blend(lambda t: (0, -10 + 16 * sway(t), 4 * sway(2 * t)), lambda t: (0, 0, -38 + 4 * beat(t)))
    )
    clip.drive("Skull", turn=blend(lambda t: (0, -8 + 14 * sway(t, 0.08), -8), lambda t: (0, 0, 30)))
    clip.drive("Jaw", turn=lambda t: (0, 0, -6 - 20 * max(0, sway(t)) ** 4))
    for legs in ("ForeLegs", "HindLegs"):
        clip.drive(legs, turn=lambda t: (0, 0, -60 * airborne(t)))
    for wing, side in (("LeftWing", -1), ("RightWing", 1)):
        clip.drive(
            wing,
            turn=blend(
                lambda t, s=side: (s * (32 + 6 * sway(2 * t)), s * 22, 0),
                lambda t, s=side: (s * (12 + 40 * beat(t)), 0, 0),
            ),
        )
        clip.drive(
            wing + "Tip",
            turn=blend(lambda t, s=side: (s * -62, s * 8, 0), lambda t, s=side: (s * (30 * beat(t, 0.2) - 8), 0, 0)),
        )
    for index in range(3):
        resting, flying = (lambda t, i=index: (0, 14 * sway(t, 0.12 * i), 0)), (
            lambda t, i=index: (0, 0, (-20, 12, 18)[i] + 8 * beat(t, 0.2 * i))
        )
        clip.drive(f"Tail{index + 1}", turn=blend(resting, flying))
    return clip


def model():
    rider = orc(Outfit(kilt=PURPLE, collar=PURPLE, headgear=horned_helmet(GOLD), pauldron=GOLD))
    jaw = Node("Jaw", _solid([(0, 0, 1), (3.1, 0, 0.6), (2.9, -0.5, 0.4), (0, -0.8, 0.7)], BELLY), (0.2, -0.4, 0))
    neck = Node("Neck", _neck(), (3, 0.8, 0), children=[Node("Skull", _head(), (1.9, 3.9, 0), children=[jaw])])
    legs = [Node("ForeLegs", _legs(1.1), (2.2, -0.6, 0)), Node("HindLegs", _legs(1.55), (-2.2, -0.6, 0))]
    saddle = Node("Saddle", at=(0, 1.9, 0), children=[rider])
    torso = Node("Torso", _torso(), (0, BODY_Y, 0), children=[neck, _wing(1), _wing(-1), _tail(), saddle, *legs])

    enter = _act("Enter", ENTER_TIME, rider, lambda t: 1 - _ramp(t, 6.3, 7.5), _flight(APPROACH, False), then="Idle")
    enter.key("Flight", 0, scale=0).key("Flight", 0.6, scale=1)
    take_off = _act("TakeOff", TAKE_OFF_TIME, rider, lambda t: _ramp(t, 0.1, 1), _flight(DEPARTURE, True))
    take_off.key("Flight", TAKE_OFF_TIME - 1, scale=1).key("Flight", TAKE_OFF_TIME - 0.2, scale=0)
    idle = _act("Idle", IDLE_TIME, rider, lambda t: 0, loop=True)
    return Model("DragonRider", [Node("Flight", children=[torso])], [enter, idle, take_off])


def build():
    write_model(model())
    template = objects.animated("DragonRider", at(layout.DRAGON_LANDING)) | objects.tappable((0, 5, 0), (18, 10, 14))
    write_template("Template/Game/DragonRider.yaml", template | {"DragonRider": {"AnimatorDragonRider": "."}}, __file__)
