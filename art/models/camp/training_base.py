"""The training base: the chief's great round hall, with its door toward +x."""

from .. import layout
from ..kit import Clip, Model, Node, join, lathe, write_model, write_template
from ..kit.palette import BANNER, BONE, GOLD, STONE, WOOD_DARK, shade
from . import ambience, huts, objects, props
from .forms import CRIMSON, HIDE, LOG, PAVING, around, at, block, pole, shield, skull, striped, tusk

SIDES = 12
FLOOR_Y, EAVE_Y, TOP_Y = 0.8, 6.6, 17.2
BRAZIERS = ((12.6, 0, -5.2), (12.6, 0, 5.2))


def _hall():
    plinth = lathe([(10.6, 0), (10.2, FLOOR_Y)], STONE, SIDES, caps=(False, True)).paint_top(PAVING).mottled(0.03)
    courses = [(8.3 + 0.45 * (index % 2), FLOOR_Y + 0.62 * index) for index in range(11)]
    wall = lathe(courses, LOG, SIDES, caps=(False, False)).mottled(0.03)
    posts = around(pole((0, FLOOR_Y, 0), (0, EAVE_Y + 0.4, 0), 0.9), SIDES, 8.8, start=15)
    shields = join(
        shield(1.3, colour).move(8.5, 3.3).turn(y=yaw) for yaw, colour in ((-60, GOLD), (-120, BONE), (60, GOLD))
    )
    return (
        plinth
        + wall
        + posts
        + shields
        + join(huts.window(1.4, 1.8).move(8.52, 2.5).turn(y=yaw) for yaw in (-30, -90, 30))
    )


def _roof():
    lower = lathe([(10.5, EAVE_Y - 0.6), (10.5, EAVE_Y), (7.3, 8.3), (4.4, 11)], BANNER, SIDES, caps=(False, False))
    trim = lathe([(10.62, EAVE_Y - 0.7), (10.62, EAVE_Y - 0.3)], BONE, SIDES, caps=(False, False))
    drum = lathe([(4.3, 10.8), (4.3, 13.2)], HIDE, SIDES, caps=(False, False)) + around(
        huts.doorway(0.9, 1.2), 6, 4.2, 11.3
    )
    upper = lathe([(5.8, 12.6), (5.8, 13.1), (2.8, 14.8), (0.5, TOP_Y)], BANNER, SIDES, caps=(False, False))
    horns = around(tusk(3, 0.5, -70, sides=4).turn(z=-65), SIDES, 10, EAVE_Y, 15)
    crown = around(tusk(1.8, 0.32, -70, sides=4).turn(z=-65), 6, 5.5, 13.1, 15)
    staff = lathe(
        [(0.9, TOP_Y - 0.5), (0.9, TOP_Y + 0.2), (0.2, TOP_Y + 0.7), (0.16, TOP_Y + 4.6)], [GOLD, GOLD, WOOD_DARK], 6
    )
    return (
        striped(lower, shade(BANNER, 0.86), SIDES) + striped(upper, GOLD, SIDES) + trim + drum + horns + crown + staff
    )


def _porch():
    walls = block(4, 5.6, 6, LOG).move(8.6, FLOOR_Y) + (
        huts.doorway(4.8, 5.2, WOOD_DARK) + huts.doorway(3.8, 4.6).move(x=0.04)
    ).move(10.64, FLOOR_Y)
    roof = huts.gable_roof(6.5, 8.4, 3.2, CRIMSON, 2).move(8.1, 6)
    steps = block(3.4, FLOOR_Y, 6, PAVING).move(x=10.2) + block(1.2, FLOOR_Y / 2, 6, PAVING).move(x=12.5)
    carpet = block(1.3, 0.05, 3, BANNER).move(11.3, FLOOR_Y) + block(1.25, 0.05, 3, BANNER).move(12.5, FLOOR_Y / 2)
    return walls + roof + steps + carpet + skull().place((11.9, 5.9, 0), 0, 1.5)


def model():
    braziers = join(props.brazier().move(*spot) for spot in BRAZIERS)
    fires = [
        ambience.flame(f"Flame{index}", (x, props.BRAZIER_HEIGHT - 0.2, z)) for index, (x, _, z) in enumerate(BRAZIERS)
    ]
    clip = ambience.flutter(Clip("Idle", 2 * ambience.FLUTTER_TIME, loop=True))
    for index, fire in enumerate(fires):
        ambience.flicker(clip, fire.name, index * 0.37)
    hall = Node("Hall", _hall() + _roof() + _porch() + braziers)
    return Model("TrainingBase", [hall, ambience.flag(position=(0, TOP_Y + 4.5, 0)), *fires], [clip])


def build():
    write_model(model())
    template = {
        **objects.animated("TrainingBase", at(layout.TRAINING_BASE)),
        **objects.tappable((1, 7, 0), (22, 14, 20)),
        "TraingBaseObject": {"ObjectTipsUnlcok": "Tip", "ObjectPlots": "Plots"},
        "children": {
            "Tip": objects.hidden(objects.tip("UpArrow", (4, 15, 0), 1.3)),
            "Plots": {"template": "Camp/Plots"},
        },
    }
    write_template("Template/Camp/TrainingBase.yaml", template, __file__)
