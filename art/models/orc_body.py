"""The orc that every figure is made from: six rigid parts, about 4 tall, facing +x with its left hand at +z."""

from dataclasses import dataclass, field

from .kit import LIDDED, OPEN, Mesh, Node, beam, hull, lathe, loft, palette, taper
from .kit.palette import BONE, INK, LEATHER, rgb, shade

HIP_HEIGHT = 1.15
NECK = (0.12, 1.3, 0)
SHOULDER = (0, 1.12, 1.08)
HAND = (0.12, -1.3, 0.14)  # The middle of the left fist, from its shoulder.
HIP_WIDTH = 0.44
FACE_X = 0.86

SKIN = shade(palette.SKIN, 1.13)  # Most of an orc is upright, and so in half shade.
HAIR = rgb(0x2B2233)
MOUTH = rgb(0x5A1E1E)


def topknot(colour=HAIR, band=palette.BANNER):
    """Like all headgear, in the head's space, where the crown is at y = 1.6."""
    tuft = lathe([(0.2, 0), (0.17, 0.24), (0.36, 0.5), (0, 1.05)], [band, colour, colour], 4, caps=OPEN)
    return tuft.warp(lambda x, y, z: (x - 0.55 * y * y, y, z)).move(y=1.55)


def mohawk(colour):
    crest = [(0.72, 1.32), (0.62, 2.05), (-0.05, 2.25), (-0.75, 1.95), (-1.05, 1.25), (-0.66, 0.9)]
    return hull([(x, y, 0) for x, y in crest] + [(x, 1.45, z) for x in (-0.4, 0.4) for z in (-0.24, 0.24)], colour)


def horned_helmet(colour=palette.IRON):
    dome = loft([_girth(1.2, 0.95, 1.0, -0.82), _girth(1.68, 0.62, 0.68, -0.56), [(0, 1.92, 0)]], colour, caps=OPEN)
    horn = beam((0.05, 1.45, 0.72), (0.1, 1.62, 1.25), 0.32, BONE, 3, 0.24, caps=OPEN)
    horn += beam((0.1, 1.55, 1.2), (0.2, 2.3, 1.3), 0.24, BONE, 3, 0, caps=OPEN)
    return dome + horn.paired()


def bandana(colour):
    band = loft([_girth(1.2, 0.92, 0.96, -0.78), _girth(1.66, 0.52, 0.55, -0.46)], colour, caps=LIDDED)
    tail = Mesh([(-0.68, 1.32, 0), (-1.35, 1.15, 0.5), (-1.2, 0.75, 0.25)], colour).two_sided()
    return band + tail.paired()


def pointed_hat(colour, band, height=1.3):
    rings = [_girth(1.22, 1.12, 1.22, -1.0), _girth(1.55, 0.62, 0.68, -0.55), [(-0.55, 1.55 + height, 0)]]
    return loft(rings, [band, colour], caps=OPEN)


def feather(colour):
    return hull(
        [(-0.5, 1.3, 0.3), (-0.85, 2.0, 0.2), (-0.55, 2.05, 0.6), (-0.5, 1.9, 0.3), (-0.95, 2.65, 0.55)], colour
    )


@dataclass(frozen=True)
class Outfit:
    """What an orc wears. A colour of None leaves the skin bare."""

    kilt: tuple = palette.BANNER
    headgear: Mesh = field(default_factory=topknot)
    shirt: tuple = None
    collar: tuple = None
    sash: tuple = LEATHER
    pauldron: tuple = None
    gloves: tuple = None
    skin: tuple = SKIN


CAMP_RED = Outfit(shirt=shade(palette.BANNER, 0.94), collar=palette.BANNER, pauldron=palette.IRON)


def orc(outfit=CAMP_RED, right_hand=None, left_hand=None):
    """The root node "Orc". What a hand holds is a mesh around the grip that points along +x while the arm hangs."""
    limbs = []
    for name, side, held in (("Left", 1, left_hand), ("Right", -1, right_hand)):
        arm = _arm(outfit) + (_pauldron(outfit.pauldron) if outfit.pauldron and side == 1 else Mesh())
        tools = [Node(name + "Tool", held, _on_side(HAND, side))] if held else []
        limbs.append(Node(name + "Arm", arm.scale(1, 1, side), _on_side(SHOULDER, side), children=tools))
    body = Node("Body", _torso(outfit), (0, HIP_HEIGHT, 0), children=[Node("Head", _head(outfit), NECK), *limbs])
    leg = _leg(outfit)
    legs = [Node(name, leg, (0, HIP_HEIGHT, z)) for name, z in (("LeftLeg", HIP_WIDTH), ("RightLeg", -HIP_WIDTH))]
    return Node("Orc", children=[body, *legs])


def _on_side(point, side):
    return (point[0], point[1], point[2] * side)


def _girth(y, front, half_width, back):
    """A six-pointed ring with a flat front and back."""
    middle = (front + back) / 2
    left = [(front, y, half_width * 0.68), (middle, y, half_width), (back, y, half_width * 0.55)]
    return left + [_on_side(point, -1) for point in reversed(left)]


def _patch(corners, colour, x):
    """A flat four-cornered mark that looks along +x, from (y, z) corners that run from low to high, then toward +z."""
    a, b, c, d = ((x, y, z) for y, z in corners)
    return Mesh([(a, b, c), (a, c, d)], colour)


def _head(outfit):
    skin = outfit.skin
    rings = [_girth(-0.05, 0.6, 0.7, -0.45), _girth(0.5, FACE_X, 0.98, -0.72), _girth(1.2, FACE_X, 0.9, -0.72)]
    skull = loft([*rings, _girth(1.6, 0.48, 0.5, -0.42)], skin, caps=LIDDED)

    lip = [(1.2, 0.36, 0.5), (0.55, 0.42, 0.86), (1.05, -0.12, 0.36), (0.35, -0.1, 0.62)]
    jaw = hull(lip + [_on_side(point, -1) for point in lip], palette.mix(skin, rgb(0xB5DB62), 0.45))
    jaw = jaw.without((-1, 0, 0), 0.8).floorless()
    mouth = Mesh([(0.86, 0.41, -0.42), (0.86, 0.41, 0.42), (1.08, 0.39, 0)], MOUTH)
    tusk = beam((1.1, 0.3, 0.46), (1.06, 0.9, 0.66), 0.3, palette.WHITE, 4, 0, caps=OPEN)

    eye = _patch([(0.7, 0.14), (0.94, 0.12), (1.06, 0.56), (0.74, 0.52)], palette.WHITE, FACE_X + 0.02)
    pupil = _patch([(0.74, 0.18), (0.95, 0.18), (0.99, 0.35), (0.74, 0.35)], INK, FACE_X + 0.04)
    brow = _patch([(0.91, 0.05), (1.07, 0.07), (1.22, 0.62), (1.05, 0.65)], HAIR, FACE_X + 0.06)
    nose = Mesh([(FACE_X, 0.8, 0), (FACE_X, 0.5, 0.2), (1.08, 0.54, 0)], shade(skin, 0.9))

    root, tip = [(0.4, 0.5, 0.88), (0.1, 1.18, 0.84), (-0.3, 0.62, 0.84)], (-0.15, 1.3, 1.75)
    ear = hull([*root, tip], skin).without((0, 0, -1))
    ear = ear.paint(palette.mix(skin, MOUTH, 0.14), ear.facing((1, 0, 0.4), 0.8))
    return skull + jaw + mouth + (tusk + eye + pupil + brow + nose + ear).paired() + outfit.headgear


def _torso(outfit):
    chest = outfit.shirt or outfit.skin
    rings = [
        _girth(-0.36, 0.82, 1.06, -0.82),
        _girth(0.14, 0.66, 0.8, -0.6),
        _girth(0.38, 0.7, 0.82, -0.6),
        _girth(1.0, 0.7, 1.1, -0.8),
        _girth(1.55, 0.4, 0.66, -0.48),
    ]
    torso = loft(rings, [outfit.kilt, palette.WOOD_DARK, chest, outfit.collar or chest], caps=OPEN)
    torso += _patch([(0.08, -0.2), (0.44, -0.2), (0.44, 0.2), (0.08, 0.2)], palette.GOLD, 0.73)
    if outfit.sash:
        front = _patch([(0.38, -0.55), (1.0, 0.36), (1.0, 0.74), (0.38, -0.17)], outfit.sash, 0.715)
        back = _patch([(0.38, -0.45), (1.0, 0.22), (1.0, 0.6), (0.38, -0.07)], outfit.sash, 0).flipped()
        torso += front + back.warp(lambda x, y, z: (-0.495 - 0.323 * y, y, z))
    return torso


def _arm(outfit):
    """The left arm, hanging from its shoulder."""
    fist = outfit.gloves or outfit.skin
    knuckles = 0.62 if outfit.gloves else 0.5
    profile = [(knuckles * 0.7, -1.62), (knuckles, -1.14), (0.36, -0.78), (0.48, -0.02), (0, 0.34)]
    arm = lathe(profile, [fist, outfit.gloves or LEATHER, outfit.skin, outfit.skin], 4)
    return arm.warp(lambda x, y, z: (x + HAND[0] * y / HAND[1], y, z + HAND[2] * y / HAND[1]))


def _pauldron(colour):
    plate = lathe([(0.66, -0.08), (0.17, 0.4), (0, 0.85)], [colour, BONE], 5, caps=OPEN)
    return plate.turn(x=28).move(z=0.08)


def _leg(outfit):
    shin = taper((0.46, 0.46), (0.52, 0.52), 0.8, shade(outfit.skin, 0.9)).without((0, 1, 0)).floorless().move(y=0.3)
    boot = taper((0.95, 0.62), (0.62, 0.54), 0.46, palette.WOOD_DARK, lean=(-0.13, 0)).move(x=0.15)
    return (shin + boot).move(y=-HIP_HEIGHT)
