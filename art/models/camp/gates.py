"""The eight gates' doors, locks, torches, bones and queue markings."""

import numpy as np

from .. import layout
from ..kit import Clip, Model, Node, beam, box, ease, join, lathe, write_model, write_template
from ..kit.palette import BANNER, BONE, GOLD, IRON, WOOD, WOOD_DARK, shade
from . import ambience, objects, props, roads
from .forms import DARK, PLANK, decal, pole, rope, skull, stake, tusk
from .wall import LINTEL_Y, OPENING, WALL_LINE, lintel_height

DOOR_HEIGHT = 5.8
SWING = 100
TORCH_HEIGHT = 4.3
TORCH_Z = 3.3
QUEUE_LENGTH = 18
# Offsets along x from a gate's node.
DOOR_X = WALL_LINE - layout.WALL_X
BARRIER_X = QUEUE_LENGTH - 3
TORCH_X, FAR_TORCH_X = 0.6, QUEUE_LENGTH + 0.5


def _door():
    leaf_width = OPENING / 2
    boards = join(
        box(0.35, DOOR_HEIGHT - 0.6 + 0.3 * index, leaf_width / 3 - 0.05, shade(WOOD, 1.08 - 0.1 * (index % 2)))
        .floorless()
        .move(z=-leaf_width * (index + 0.5) / 3)
        for index in range(3)
    )
    straps = join(box(0.5, 0.45, leaf_width - 0.2, IRON).move(0, y, -leaf_width / 2) for y in (1, 3.9))
    leaf = boards + straps + box(0.6, 0.5, 0.35, GOLD).move(0, 2.5, 0.45 - leaf_width)
    leaves = [Node("Left", leaf, (0, 0, leaf_width)), Node("Right", leaf.scale(1, 1, -1), (0, 0, -leaf_width))]

    def swing(name, *keys):
        clip = Clip(name, keys[-1][0])
        for time, angle, way in keys:
            clip.key("Left", time, way, turn=(0, angle, 0)).key("Right", time, way, turn=(0, -angle, 0))
        return clip

    shut = (0, 0, ease.linear)
    clips = [
        swing("Shut", shut, (0.1, 0, ease.linear)),
        # The orc sets off the moment the doors move, so they fly open.
        swing(
            "DoorOpen",
            shut,
            (0.2, SWING, ease.slow_down),
            (1.2, SWING, ease.linear),
            (1.7, 0, ease.speed_up),
            (1.8, 5, ease.slow_down),
            (1.9, 0, ease.speed_up),
        ),
        swing("DoorOpenStill", shut, (0.3, SWING, ease.overshoot)),
        swing("DoorClose", (0, SWING, ease.linear), (0.5, 0, ease.speed_up)),
    ]
    return Model("GateDoor", leaves, clips)


def _lock():
    """Bars across the doors, and a barrier at the mouth of the lane."""
    bar = beam((0.45, 0.9, -3), (0.45, 4.9, 3), 0.7, PLANK).scale(0.5, 1, 1).move(x=0.25)
    barrier = props.barricade().place((BARRIER_X - DOOR_X, 0, 0), 0, 0.72)
    return bar + bar.scale(1, 1, -1).move(x=0.1) + props.padlock().move(1.1, 1.8) + barrier


def _bones():
    """Hung on the lintel, whose middle is the origin."""
    edges = np.linspace(-OPENING / 2, OPENING / 2, 6)
    valance = join(
        decal([(a, 0.45), (b, 0.45), (b, -0.6), ((a + b) / 2, -1.2), (a, -0.6)], BANNER)
        for a, b in zip(edges, edges[1:])
    )
    cloth = valance.move(x=0.9) + box(1.4, 0.2, OPENING, BANNER).move(0.2, 0.45)
    horns = tusk(2.8, 0.5, 50).turn(y=90).turn(x=15).move(0, 0.8, OPENING / 2 + 0.65).paired()
    return cloth + horns + skull(horns=False).place((0.7, 0.1, 0), 0, 0.95)


def _torch():
    cup = lathe([(0.15, TORCH_HEIGHT - 0.9), (0.55, TORCH_HEIGHT)], IRON, 5, caps=(False, True)).paint_top(DARK)
    fire = ambience.flame(position=(0, TORCH_HEIGHT - 0.1, 0), size=0.72)
    clip = ambience.flicker(Clip("Burn", ambience.FLICKER_TIME, loop=True))
    return Model("GateTorch", [Node("Torch", pole((0, 0, 0), (0, TORCH_HEIGHT - 0.5, 0), 0.3) + cup), fire], [clip])


def _queue():
    """A flagstone for each place, between two ropes."""
    stones = join(roads.cobble(0.9, x).move(x=x) for x in range(0, QUEUE_LENGTH + 1, 2))
    posts = np.linspace(3.5, QUEUE_LENGTH - 1, 4)
    rail = join(stake(0.24, 2, WOOD_DARK, 4).move(x=x) for x in posts)
    rail += join(rope((a, 1.4, 0), (b, 1.4, 0), 0.45, 0.18, BANNER, 2) for a, b in zip(posts, posts[1:]))
    return stones + rail.move(z=2.7).paired()


def _chevrons():
    """The main gate's second marking: arrows that show newcomers the way."""
    arrow = decal([(0, 0.9), (1.7, -0.4), (1.7, -1.2), (0, 0.1), (-1.7, -1.2), (-1.7, -0.4)], BONE).turn(z=90)
    return join(arrow.move(QUEUE_LENGTH + 3 + 2.4 * index, 0.1) for index in range(3))


def sample():
    """The main gate's fittings round the origin, with its doors open."""
    torches = _torch().mesh().move(TORCH_X - DOOR_X, 0, TORCH_Z + 2.6).paired()
    return _door().mesh("DoorOpenStill", 0.3) + _bones().scale(1.1).move(y=lintel_height("G0")) + torches


def _gate(gate, z):
    def torch(x, side):
        return objects.hidden(objects.animated("GateTorch", (x, 0, side * TORCH_Z)))

    lock = objects.still("GateLock", (DOOR_X, 0, 0))
    bones = objects.still("GateBones", (DOOR_X, lintel_height(gate), 0)) | {"scale": 1.1 if gate == "G0" else 1}
    children = {
        "Door": objects.animated("GateDoor", (DOOR_X, 0, 0)),
        "Lock": objects.hidden(lock) if gate == "G0" else lock,
        "Bones": objects.hidden(bones),
        "Line": objects.hidden(objects.still("GateQueue")),
        "Torch1": torch(TORCH_X, -1),
        "Torch2": torch(TORCH_X, 1),
    }
    if gate == "G0":
        arrows = objects.hidden(objects.still("GateArrows"))
        children |= {"Arrows": arrows, "Torch3": torch(FAR_TORCH_X, -1), "Torch4": torch(FAR_TORCH_X, 1)}
    return {"position": (0, 0, z - layout.AVENUE_Z), "children": children}


def _template():
    def each(part):
        return [f"{gate}/{part}" for gate in layout.GATE_Z]

    low, high = min(layout.GATE_Z.values()) - 5, max(layout.GATE_Z.values()) + 5
    return {
        "position": (layout.WALL_X, 0, layout.AVENUE_Z),
        **objects.tappable((1, 4.5, (low + high) / 2 - layout.AVENUE_Z), (9, 9, high - low)),
        "GateObject": {
            "LabelOrcCount": "OrcCount/Text",
            "GateLocks": each("Lock"),
            "GateTorch1": each("Torch1"),
            "GateTorch2": each("Torch2"),
            "GateLine": each("Line"),
            "GateBone": each("Bones"),
            "LineG0_1": "G0/Line",
            "LineG0_2": "G0/Arrows",
            "TorchG0_1_1": "G0/Torch1",
            "TorchG0_1_2": "G0/Torch2",
            "TorchG0_2_1": "G0/Torch3",
            "TorchG0_2_2": "G0/Torch4",
            "AnimatorsDoor": each("Door"),
            "ObjectTipsUnlcok": "Tip",
        },
        "children": {
            **{gate: _gate(gate, z) for gate, z in layout.GATE_Z.items()},
            "OrcCount": objects.label("OrcHead", (DOOR_X, 16, 0)),
            "Tip": objects.hidden(objects.tip("UpArrow", (DOOR_X, LINTEL_Y + 1, 11), 1.15)),
        },
    }


def build():
    stills = {"GateLock": _lock(), "GateBones": _bones(), "GateQueue": _queue(), "GateArrows": _chevrons()}
    for model in (_door(), _torch(), *(Model.still(name, mesh) for name, mesh in stills.items())):
        write_model(model)
    write_template("Template/Camp/Gates.yaml", _template(), __file__)
