"""The airship. Its origin is the foot of its ladder, where the orcs appear; it flies toward +z."""

import numpy as np

from ..kit import Model, Node, beam, hull, join, lathe, write_model, write_template
from ..kit.palette import BANNER, BONE, GOLD, IRON, ROPE, WOOD, WOOD_DARK
from ..orc_body import Outfit, bandana, orc
from ..orc_motion import perform, stand
from . import props
from .forms import HIDE, OCHRE, PLANK, around, block, pole, shield, skull, striped, tusk, wave

KEEL_Y, DECK_Y, BALLOON_Y = 7, 10.2, 22
DRIFT_TIME = 3.6
SIDES = 12


def _balloon():
    profile = [(0, -14), (2.6, -12), (5, -7.5), (5.9, -3), (6, 2), (5.3, 6.5), (3.6, 10), (1.6, 11.8)]
    skin = striped(lathe(profile, HIDE, SIDES, caps=(False, False)), BANNER, SIDES)
    straps = join(
        lathe([(r, y - 0.35), (r, y + 0.35)], WOOD_DARK, SIDES, (False, False))
        for r, y in ((5.2, -7.4), (6.1, -0.5), (5.45, 6.4))
    )
    nose = lathe([(1.9, 11.5), (1.4, 12.4), (0.6, 12.6), (0, 15.5)], [IRON, IRON, BONE], 6, caps=(False, False))
    fin = hull([(x, y, z) for x, y in ((4, -8), (6.6, -12), (6.8, -15), (1, -13)) for z in (-0.15, 0.15)], OCHRE)
    lying = (skin + straps + nose + around(fin, 4, 0)).turn(z=-90)
    spines = join(tusk(2.4, 0.5, -40, sides=4).move(x, y) for x, y in ((6.4, 5.2), (3, 5.6), (-0.5, 5.9)))
    return (lying + spines).move(y=BALLOON_Y)


def _gondola():
    plan = [(-7, 2), (-3, 3.1), (3, 3.1), (6.4, 1.8), (8.6, 0)]

    def tier(low, high, narrow, wide, colour):
        levels = ((low, narrow), (high, wide))
        return hull([(x * w, y, z * w * side) for x, z in plan for y, w in levels for side in (1, -1)], colour)

    body = tier(KEEL_Y, DECK_Y - 0.8, 0.62, 0.98, WOOD) + tier(DECK_Y - 0.8, DECK_Y, 1, 1.03, BANNER).paint_top(PLANK)
    shields = join(shield(0.85, colour).place((x, DECK_Y - 0.9, 3.2), -90) for x, colour in ((-2.2, GOLD), (2.2, GOLD)))
    lines = join(pole((x * 0.8, DECK_Y, 2.4), (x, BALLOON_Y - 3, 4.3), 0.18, ROPE) for x in (-7.4, -0.5, 6.4))
    ballast = props.sack().place((4.2, DECK_Y - 1.7, 3), 0, 0.8)
    boom = beam((-5.5, DECK_Y - 0.4, 2), (-5.5, DECK_Y + 1, 5.6), 0.45, WOOD_DARK) + beam(
        (-4.2, DECK_Y + 1, 5.6), (-7, DECK_Y + 1, 5.6), 1.2, IRON, 6
    )
    cabin = block(2.6, 2.2, 3.4, WOOD).paint_top(OCHRE).move(-4.8, DECK_Y)
    return body + (shields + lines + ballast + boom).paired() + cabin + skull().move(8.3, DECK_Y - 1.3)


def _ladder():
    """Hangs from the origin to just above the ground."""
    length = DECK_Y - 0.6
    rungs = join(pole((-0.8, -drop, 0), (0.8, -drop, 0), 0.22, PLANK) for drop in np.arange(1, length, 1.05))
    return rungs + join(pole((x, 0, 0), (x, -length, 0), 0.18, ROPE) for x in (-0.8, 0.8))


def model():
    blade = hull([(0, 0, 0), (0.25, 2.2, 0.6), (-0.25, 2.2, -0.6), (0.1, 2.8, 0), (-0.1, 1, 0.2)], BONE)
    propeller = join(blade.turn(x=120 * index) for index in range(3))
    pilot = orc(Outfit(kilt=OCHRE, headgear=bandana(OCHRE)))
    parts = [
        *(
            Node(name, propeller, (-7.2, DECK_Y + 1, z))
            for name, z in (("LeftPropeller", 5.6), ("RightPropeller", -5.6))
        ),
        Node("Ladder", _ladder(), (0, DECK_Y, -3.4)),
        Node("Bridge", at=(4, DECK_Y, 0), children=[pilot]),
    ]
    clip = perform("Fly", DRIFT_TIME, stand, pilot)
    clip.drive("Craft", move=lambda t: (0, 0.3 * wave(t, DRIFT_TIME), 0))
    clip.drive("Ladder", turn=lambda t: (0, 0, 4 * wave(t, DRIFT_TIME, 0.3)))
    for name in ("LeftPropeller", "RightPropeller"):
        clip.drive(name, turn=lambda t: (360 * 7 * t / DRIFT_TIME, 0, 0))
    # Landed, it has turned so that the ladder's side is toward the camera.
    craft = Node("Craft", _balloon() + _gondola(), children=parts)
    return Model("Airship", [Node("Airship", at=(-3.4, 0, 0), turn=(0, -90, 0), children=[craft])], [clip])


def build():
    write_model(model())
    write_template(
        "Template/Game/Airship.yaml", {"Airship": {}, "Model": {"file": "Airship"}, "Animator": {}}, __file__
    )
