"""How orcs are animated: a motion is a function from a time to a `Stance`, and `perform` makes a clip of it."""

import bisect
import functools
import math
from typing import NamedTuple

import numpy as np
from scipy.spatial.transform import Rotation

from .kit import Clip, Model, ease
from .orc_body import HIP_HEIGHT

WALK_SPEED = 6
WALK_CYCLE = 0.5
STAND_CYCLE = 3.6
LIMB_FIELDS = ("", "_out", "_reach", "_grip", "_leg", "_knee")


class Stance(NamedTuple):
    """A whole-body pose, in units and degrees. Limbs swing forward from hanging, and spread outward."""

    forward: float = 0
    lift: float = 0
    spin: float = 0  # The whole orc, to its right.
    tip: float = 0  # The whole orc, onto its face.
    crouch: float = 0
    lean: float = 0
    twist: float = 0  # To the right, which brings the left shoulder forward.
    roll: float = 0
    nod: float = 0
    look: float = 0
    left: float = 6
    left_out: float = 12
    left_reach: float = 0  # How far the arm is thrust out of its shoulder.
    left_grip: float = 0  # How far what the hand holds is tipped up.
    right: float = 6
    right_out: float = 12
    right_reach: float = 0
    right_grip: float = 0
    left_leg: float = 0
    left_knee: float = 0  # How far the foot is drawn up.
    right_leg: float = 0
    right_knee: float = 0
    astride: float = 0

    def but(self, **changes):
        return self._replace(**changes)

    def arms(self, swing, out=12, reach=0):
        return self.but(left=swing, right=swing, left_out=out, right_out=out, left_reach=reach, right_reach=reach)

    def legs(self, swing):
        """With the left foot forward and the right as far back."""
        return self.but(left_leg=swing, right_leg=-swing)

    def toward(self, other, share):
        return Stance(*(a + (b - a) * share for a, b in zip(self, other)))


def keyed(*keys):
    """A motion through (time, stance) or (time, stance, ease) keys, in order. The ease shapes the way to its key."""
    times = [key[0] for key in keys]

    def motion(time):
        index = min(max(bisect.bisect_left(times, time), 1), len(keys) - 1)
        (start, before, *_), (end, after, *way) = keys[index - 1], keys[index]
        shape = way[0] if way else ease.smooth
        return before.toward(after, shape(min(max((time - start) / (end - start), 0), 1)))

    return motion


def delayed(keys, seconds):
    return [(time + seconds, *rest) for time, *rest in keys]


def perform(name, duration, motion, rig, loop=True, then=None):
    """The clip in which the orc under the node `rig`, or anything jointed like one, goes through a motion."""
    clip = Clip(name, duration, loop, then)
    channels_at = functools.cache(lambda time: _channels(motion(time), rig.name))
    parts = {node.name for node in rig.walk()}
    at_rest = _channels(Stance().arms(0, out=0), rig.name)
    samples = [channels_at(time) for time in np.linspace(0, duration, 97)]
    for (part, channel), rest in at_rest.items():
        if part in parts and not np.allclose([sample[part, channel] for sample in samples], rest):
            clip.drive(part, **{channel: lambda time, key=(part, channel): channels_at(time)[key]})
    return clip


def trace(rig, motion, duration, part, point):
    """Where a point on one of the rig's parts is at a time in a motion, for what an orc holds and lets go."""
    model = Model("Trace", [rig], [perform("Trace", duration, motion, rig)])
    return functools.cache(lambda time: (model.matrices("Trace", time)[part] @ (*point, 1))[:3])


def wave(time, period, phase=0.0):
    return math.sin(2 * math.pi * (time / period + phase))


def stride(time, cycle=WALK_CYCLE, swing=42):
    """A swaggering walk. At its defaults the planted foot keeps pace with the ground at `WALK_SPEED`."""
    step, passing = wave(time, cycle), wave(time, cycle, 0.25)
    return Stance(
        lift=0.2 * passing**2 - 0.1,
        lean=8,
        twist=-11 * step,
        roll=4 * passing,
        nod=-8 + 3 * wave(time, cycle / 2),
        look=8 * step,
        left=8 - swing * step,
        right=8 + swing * step,
        left_out=16,
        right_out=16,
        left_leg=swing * step,
        right_leg=-swing * step,
        left_knee=0.22 * passing if passing > 0 else 0.1 * passing,
        right_knee=-0.22 * passing if passing < 0 else -0.1 * passing,
    )


def stand(time):
    """Breathes, and looks about."""
    breath = wave(time, STAND_CYCLE / 2)
    glance = math.tanh(3 * wave(time, STAND_CYCLE) ** 3)
    stance = Stance(
        crouch=0.04 + 0.04 * breath, lean=2 * breath, nod=-6 - 2 * breath, look=24 * glance, twist=5 * glance
    )
    return stance.arms(6 + 3 * breath, out=14 - 3 * breath)


def _channels(stance, root):
    """A stance as the value of each (node, channel)."""
    # Legs astride are shorter, so the hips sink with the more upright one.
    settle = HIP_HEIGHT * (1 - math.cos(math.radians(min(abs(stance.left_leg), abs(stance.right_leg), 30)))) / 2
    body = _turn("yzx", stance.twist, -stance.lean, stance.roll)
    channels = {
        (root, "move"): (stance.forward, stance.lift - settle, 0),
        (root, "turn"): (0, stance.spin, -stance.tip),
        ("Body", "move"): (0, -stance.crouch, 0),
        ("Body", "turn"): _euler(body),
        ("Head", "turn"): (0, stance.look, -stance.nod),
    }
    for name, side in (("Left", 1), ("Right", -1)):
        swing, out, reach, grip, leg, knee = (getattr(stance, name.lower() + field) for field in LIMB_FIELDS)
        arm = _turn("xz", -side * out, swing)
        channels[name + "Arm", "turn"] = _euler(arm)
        channels[name + "Arm", "move"] = (
            reach * math.sin(math.radians(swing)),
            -reach * math.cos(math.radians(swing)),
            0,
        )
        # The wrist undoes twist and spread, so a tool always swings in the plane in which the orc faces.
        channels[name + "Tool", "turn"] = _euler((body * arm).inv() * _turn("z", swing + grip - stance.lean))
        channels[name + "Leg", "turn"] = _euler(_turn("xz", -side * stance.astride, leg))
        channels[name + "Leg", "move"] = (0, knee, 0)
    return channels


def _turn(order, *angles):
    return Rotation.from_euler(order, np.squeeze(angles), degrees=True)


def _euler(turn):
    x, y, z, w = turn.as_quat()
    pitch = math.asin(min(max(2 * (w * x - y * z), -1), 1))
    yaw = math.atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y))
    roll = math.atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z))
    return np.degrees((pitch, yaw, roll))
