"""The expedition vehicle: a stove-driven war wagon, which parks facing -z with its ramp down."""

import numpy as np

from .. import layout
from ..kit import Clip, Model, Node, beam, box, ease, join, lathe, write_model, write_template
from ..kit.palette import BANNER, BONE, FLAME, GOLD, IRON, WOOD, WOOD_DARK, shade
from ..kit.picture import CAMERA
from . import ambience, huts, objects, props
from .forms import DARK, HIDE, PLANK, SLATE, block, decal, log, pole, sheet_of, shield, skull, tusk, wave

BED_Y, RAIL_Y = 2.0, 4.4
REAR, FRONT = -5.0, 3.5
HALF_WIDTH = 3.1
CHIMNEY = (6.2, 10.4, 0)
SEATS_Y, GO_RISE = 15, 7.6
DRIVE_TIME = 2
WHEEL_TURNS = 3  # Fewer than the way would take, at which the spokes would only flicker.
RAMP_SHUT = -117


def _axle(name, x, radius):
    wheel = props.wheel(radius, 0.8) + join(
        block(0.45, radius * 1.5, 0.1, WOOD_DARK).move(0, -radius * 0.75, 0.45).turn(z=angle) for angle in (0, 90)
    )
    return Node(name, wheel.move(z=HALF_WIDTH + 0.5).paired(), (x, radius * 0.94, 0))


def _ramp():
    steps = (box(0.9, 0.25, 4, shade(PLANK, 1 - 0.08 * (step % 2))).move(x=-0.5 - 0.95 * step) for step in range(4))
    return Node("Ramp", join(steps), (REAR, BED_Y - 0.1, 0), (0, 0, 27))


def _body():
    length, middle = FRONT - REAR, (FRONT + REAR) / 2
    sides = join(
        block(length, 0.76, 0.4, shade(WOOD, 1.1 - 0.1 * (row % 2))).move(middle, BED_Y + 0.8 * row, HALF_WIDTH)
        for row in range(3)
    )
    uprights = join(block(0.55, 2.8, 0.6, WOOD_DARK).move(x, BED_Y, HALF_WIDTH) for x in (REAR, FRONT))
    shields = join(
        shield(0.95, colour).place((x, RAIL_Y - 0.8, HALF_WIDTH + 0.25), -90)
        for x, colour in ((0.3, GOLD), (2.3, BONE))
    )
    horn = tusk(2.6, 0.4, -50).move(REAR, RAIL_Y + 0.3, HALF_WIDTH)
    return (
        block(length, 0.3, HALF_WIDTH * 2, PLANK).move(middle, BED_Y - 0.1)
        + (sides + uprights + shields + horn).paired()
    )


def _canopy():
    hoop = [(RAIL_Y + 3.9 * np.sin(angle), (HALF_WIDTH + 0.15) * np.cos(angle)) for angle in np.linspace(0, np.pi, 7)]
    cloth = sheet_of([[(x, y, z) for y, z in hoop] for x in np.linspace(REAR + 1, FRONT, 6)], [BANNER, HIDE])
    shadows = (
        decal([(z, y) for y, z in hoop] + [(-HALF_WIDTH, BED_Y), (HALF_WIDTH, BED_Y)], DARK)
        .two_sided()
        .move(x=REAR + 2.4)
    )
    rim = join(pole((REAR + 1, *a), (REAR + 1, *b), 0.4, BONE) for a, b in zip(hoop, hoop[1:]))
    return cloth + shadows + rim


def _engine():
    x, top, _ = CHIMNEY
    boiler = lathe(
        [(2.4, BED_Y), (2.6, 4), (2.3, 5.8), (0.8, 6.8), (0.7, top - 1.4), (1.25, top)],
        [SLATE, IRON, GOLD, SLATE, IRON],
        8,
    )
    grate = huts.doorway(1.5, 1.5, FLAME).unlit().move(2.45, 2.7).turn(y=-90)
    ram = log(4.5, 0.9).move(9.5, 3) + skull().place((11.6, 1.7, 0), 0, 1.6)
    plough = join(beam((7.5, 1.6, z * 0.7), (10.5, 0.6, z), 0.6, BONE, 4, 0) for z in (1.2, 3)).paired()
    return (boiler.paint(DARK, boiler.centres()[:, 1] > top - 0.01) + grate.paired()).move(x=x) + ram + plough


def _drive(name, progress, ramp_keys, then=None):
    """`progress` is the share of the way out that lies behind, by the share of the time; the game eases it alike."""
    clip = ambience.flutter(Clip(name, DRIVE_TIME, then=then))
    for axle in ("RearWheels", "FrontWheels"):
        clip.drive(axle, turn=lambda t: (0, 0, -360 * WHEEL_TURNS * progress(t / DRIVE_TIME)))
    for time, angle in ramp_keys:
        clip.key("Ramp", time, ease.speed_up, turn=(0, 0, angle))
    return clip.drive("Body", turn=lambda t: (1.5 * wave(t, 0.25), 0, 3 * wave(t, 2 * DRIVE_TIME)))


def model():
    staff = pole((FRONT, RAIL_Y, -HALF_WIDTH), (FRONT, 12, -HALF_WIDTH), 0.26)
    flag = ambience.flag(position=(FRONT, 11.9, -HALF_WIDTH), yaw=ambience.WIND_YAW - 90, size=0.7)
    body = Node("Body", _body() + _canopy() + _engine() + staff, children=[flag])
    parts = [body, _ramp(), _axle("RearWheels", -2.8, 2.1), _axle("FrontWheels", 5, 1.7)]
    frame = block(12, 0.7, 5, WOOD_DARK).move(1, BED_Y - 0.8)

    rumble = ambience.flutter(Clip("Rumble", ambience.FLUTTER_TIME, loop=True))
    rumble.drive("Body", move=lambda t: (0, 0.06 * wave(t, 0.4), 0), turn=lambda t: (0.5 * wave(t, 0.8), 0, 0))
    leave = _drive("DriveOut", lambda share: share**3, ((0, 0), (0.3, RAMP_SHUT)))
    back = _drive("DriveIn", lambda share: (1 - share) ** 3, ((1.6, RAMP_SHUT), (DRIVE_TIME, 0)), then="Rumble")
    return Model("Wagon", [Node("Wagon", frame, turn=(0, 90, 0), children=parts)], [rumble, leave, back])


def _wording(text_id, position, size, order):
    text = {"size": size, "color": "FFFFFF", "outline": "3A2418", "order": order}
    return {"position": position, "WorldText": text, "SdfTextLocalization": {"LocalizationID": text_id}}


def _looping(name, *tracks):
    return {"default": name, "states": [{"name": name, "loop": True, "tracks": list(tracks)}]}


def _go_control():
    """A green button that breathes from the first passenger on, and shines once the wagon is full."""
    swell = [[0, 1], [0.6, 1.08, "InOutSine"], [1.2, 1, "InOutSine"]]
    face = {
        "SpriteRenderer": {"sprite": "ButtonGreen", "size": 9.5, "order": 3},
        "children": {
            "Icon": {"position": (0, 1.5, 0), "SpriteRenderer": {"sprite": "Swords", "size": 5, "order": 4}},
            "Text": _wording("War_Go", (0, -2, 0), 2.7, 5),
        },
    }
    full = {
        "template": "Camp/Label",
        "position": (0, -GO_RISE, 0),
        "rotation": 0,
        "scale": 1.25,
        "children": {"Icon": {"SpriteRenderer": {"sprite": "Tick"}}, "Text": _wording("War_Full", (1.1, 0, 0), 2, 1)},
    }
    marker = {
        "Animator": _looping("Shine", {"target": "Rays", "property": "Rotation", "keys": [[0, 0], [8, (0, 0, 360)]]}),
        "children": {"Rays": {"SpriteRenderer": {"sprite": "Sunburst", "size": 24, "color": "FFE45C"}}, "Full": full},
    }
    return {
        "position": (0, round(SEATS_Y + GO_RISE / float(np.cos(np.radians(CAMERA[0]))), 2), 0),
        "rotation": CAMERA,
        # Wide enough for a finger at the farthest zoom. It takes in the label below the button.
        **objects.tappable((0, -2, 0), (16, 16, 1)),
        "ExpeditionObjectButton": {"ExpeditionObject": ".."},
        "Animator": _looping("Breathe", {"target": "Face", "property": "Scale", "keys": swell}),
        "children": {"Marker": objects.hidden(marker), "Face": face},
    }


def _template():
    smoke = objects.animated("CampSmoke", (0, CHIMNEY[1], -CHIMNEY[0]), scale=0.8)
    time = objects.label("Hourglass", (0, SEATS_Y, 0), 1.25)
    time["children"] |= {
        "Icon": {"active": False},
        "Timer": {"template": "Camp/RadialTimer", "position": (-5.8, 0, 0), "rotation": 0, "scale": 1.7},
    }
    return {
        **objects.tappable((0, 4, -2), (10, 8, 20)),
        "ExpeditionObject": {
            "ObjectCar": "Car",
            "ObjectCount": "Seats",
            "TextCount": "Seats/Text",
            "ObjectTime": "Time",
            "TextTime": "Time/Text",
            "ObjectCD": "Time/Timer",
            "ObjectButton": "Go",
            "ObjectGo": "Go/Marker",
            "AnimationCurveMoveOut": "InCubic",
            "AnimationCurveMoveIn": "OutCubic",
            "HidePos": (0, 0, -layout.VEHICLE_DRIVE),
        },
        "children": {
            "Car": objects.animated("Wagon") | {"children": {"Smoke": smoke}},
            "Seats": objects.hidden(objects.label("OrcHead", (0, SEATS_Y, 0), 1.25)),
            "Time": objects.hidden(time),
            "Go": objects.hidden(_go_control()),
        },
    }


def build():
    write_model(model())
    write_template("Template/Game/ExpeditionObject.yaml", _template(), __file__)
