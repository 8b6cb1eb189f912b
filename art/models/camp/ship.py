"""The longship that brings the recruits. It is modelled facing +x and sails in facing the shore."""

import numpy as np

from .. import layout
from ..effects import flash, puffs
from ..kit import Model, Node, beam, blob, ease, hull, join, palette, ribbon, write_model, write_template
from ..kit.palette import BANNER, BONE, GOLD, WOOD, WOOD_DARK, shade
from ..orc_body import Outfit, bandana, orc
from ..orc_motion import perform, stand
from ..orcs import RECRUITS, walker
from . import ambience, objects, props
from .forms import LOG, PLANK, TEAL, at, block, pole, rope, sheet_of, shield, tube, tusk, wave
from .land import SEA_LEVEL
from .pier import BELL_POST

HALF_LENGTH, HALF_BEAM = 10.5, 3.7
DECK_Y = 1.3
MAST_HEIGHT = 15.5
ROCK_TIME = 7.2

# The game sails in this long, and then lands two recruits or more, this far apart.
SAIL_TIME, LANDING_INTERVAL = 2, 0.75
SEATS = ((1.6, 1.6), (3.8, -1.2))
LEAP_TIME = 0.5
ON_THE_PIER = at(np.subtract(layout.NODES["Start1"].pos, (layout.SHIP_LANDED_X, layout.SHIP_ROOT[1])))


def _beam_at(x):
    return HALF_BEAM * (1 - np.abs(x / HALF_LENGTH) ** 2.6)


def _sheer_at(x):
    return 2.5 + 2.3 * np.abs(x / HALF_LENGTH) ** 3


def _hull():
    x = np.linspace(-HALF_LENGTH, HALF_LENGTH, 11)

    def strake(width, height, length=1.0):
        return np.column_stack([x * length, _sheer_at(x) * height - 0.4 * (height == 0), _beam_at(x) * width])

    lines = [
        strake(0.68, 0, 0.84),
        strake(0.87, 0.3, 0.92),
        strake(0.97, 0.6, 0.97),
        strake(1, 0.86),
        strake(1.03, 1),
        strake(0.88, 1),
    ]
    inside = strake(0.85, 1) * (1, 0, 1) + (0, DECK_Y, 0)
    side = sheet_of([*lines, inside], [LOG, WOOD, PLANK, BANNER, palette.WOOD_CUT, LOG])
    deck = sheet_of(
        [[(a, DECK_Y, z * _beam_at(a) * 0.86) for z in (-1, 1)] for a in x * 0.96], [PLANK, shade(PLANK, 0.93)]
    )
    colours = (GOLD, BONE, TEAL)
    shields = join(
        shield(0.85, colours[index % 3]).place((a, _sheer_at(a) - 0.5, _beam_at(a) + 0.12), -90 + 2.2 * a)
        for index, a in enumerate(np.linspace(-5.5, 5.5, 6))
    )
    return (side + shields).paired() + deck


def _stems():
    neck = tube([(9.6, 3, 0), (10.9, 5, 0), (10.9, 7, 0), (11.2, 8.6, 0)], (0.9, 0.75, 0.62, 0.65), WOOD)
    snout = [(10.4, 8, 0.8), (10.4, 9.6, 0.7), (11.7, 9.7, 0.6), (13.4, 9, 0.42), (13.4, 8.4, 0.45)]
    head = hull([(x, y, z * side) for x, y, z in snout for side in (1, -1)], BANNER)
    jaw = beam((10.9, 8.1, 0), (13, 7.5, 0), 0.9, BANNER, 4, 0.5)
    horn = tusk(2.2, 0.3, -40).turn(z=35).move(10.8, 9.4, 0.5)
    eye = blob(0.3, GOLD, points=6).move(11.6, 9.2, 0.62) + beam((12.9, 8.5, 0.35), (12.9, 7.8, 0.35), 0.25, BONE, 3, 0)
    curl = [(-9.6, 3, 0), (-10.9, 5, 0), (-11.2, 6.8, 0), (-10.4, 7.9, 0), (-9.4, 7.5, 0), (-9.6, 6.7, 0)]
    tail = tube(curl, (0.9, 0.7, 0.55, 0.45, 0.35, 0), [WOOD, WOOD, BANNER, BANNER, GOLD])
    return neck + head + jaw + (horn + eye).paired() + tail


def _rigging():
    mast = beam((0, DECK_Y, 0), (0, MAST_HEIGHT + 2.4, 0), 0.7, WOOD_DARK, 6, 0.35)
    stays = join(rope((0, MAST_HEIGHT - 0.5, 0), end, 0.2, 0.13) for end in ((10.7, 6.5, 0), (-10.9, 6.5, 0)))
    cargo = props.barrel().place((3, DECK_Y, 1.4), 0, 0.8) + props.crate().place((5.3, DECK_Y, -0.4), 20, 0.85)
    benches = join(block(0.9, 0.6, 6, WOOD).move(x, DECK_Y) for x in (-2.8, 0.6))
    blade = hull(
        [(x, y, z) for x, y in ((-7.6, 1.6), (-8.4, 1.9), (-10.4, 0), (-8.6, -0.4)) for z in (-2.9, -3.2)], PLANK
    )
    rudder = pole((-5.2, 3.9, -1.3), (-8.4, 1.2, -3.1), 0.35) + blade
    return mast + stays + cargo + benches + rudder


def _sail():
    """Hangs from its yard at the origin, bellied toward +x."""
    grid = [
        [
            (0.5 + 2 * np.sin(drop * 2.5) * (1 - 0.45 * across**2), -8 * drop, across * (5.2 + 0.5 * drop))
            for drop in np.linspace(0, 1, 5)
        ]
        for across in np.linspace(-1, 1, 8)
    ]
    return sheet_of(grid, [BANNER, BONE]) + beam((0.45, 0.1, -5.9), (0.45, 0.1, 5.9), 0.45, WOOD_DARK, 5)


def _foam():
    x = np.linspace(-HALF_LENGTH, HALF_LENGTH, 11)
    side = np.column_stack([x * 0.9, _beam_at(x) * 0.78 + 0.1])
    return ribbon(np.vstack([side, side[-2:0:-1] * (1, -1)]), 1.3, palette.WHITE, 0.08, closed=True).unlit()


def _rocking(name, helmsman, **playing):
    clip = perform(name, ROCK_TIME, stand, helmsman, **playing)
    swell = ROCK_TIME / 2
    clip.drive(
        "Hull",
        move=lambda t: (0, 0.12 * wave(t, swell), 0),
        turn=lambda t: (3 * wave(t, swell, 0.2), 0, 1.3 * wave(t, swell, 0.45)),
    )
    clip.drive(
        "Sail", turn=lambda t: (0, 4 * wave(t, ROCK_TIME), 0), scale=lambda t: (1 + 0.15 * wave(t, swell / 2), 1, 1)
    )
    clip.drive("Foam", scale=lambda t: (1.02 + 0.03 * wave(t, swell), 1, 1.06 + 0.08 * wave(t, swell)))
    return ambience.flutter(clip)


def _passenger(index):
    recruit = walker("Passenger", RECRUITS[2 * index]).mesh("Walk", 0.1)
    return Node(f"Passenger{index}", recruit, at(SEATS[index], SEA_LEVEL + DECK_Y), (0, 200, 0))


def _leap_ashore(clip, passenger, lands):
    """He comes down where and when the game puts a new orc on the pier, which takes his place behind the dust."""
    way = np.subtract(ON_THE_PIER, passenger.at)
    flash(clip, "Dust", lands - 0.12, 0.45)
    clip.key(passenger.name, lands - LEAP_TIME, move=(0, 0, 0))
    clip.key(passenger.name, lands - LEAP_TIME / 2, ease.slow_down, move=way / 2 + (0, 4.5, 0))
    clip.key(passenger.name, lands, ease.speed_up, move=way)
    clip.key(passenger.name, lands, scale=1).key(passenger.name, lands + 0.05, scale=0)


def model():
    helmsman = orc(Outfit(kilt=TEAL, headgear=bandana(BANNER), shirt=BONE))
    aboard = [
        Node("Sail", _sail(), (0, MAST_HEIGHT - 1, 0), (0, 8, 0)),
        ambience.flag(position=(0, MAST_HEIGHT + 2.3, 0), yaw=ambience.WIND_YAW + 180, size=0.65),
        Node("Helm", at=(-6, DECK_Y, 0), children=[helmsman]),
    ]
    parts = [Node("Hull", _hull() + _stems() + _rigging(), children=aboard), Node("Foam", _foam())]
    ship = Node("Ship", at=(0, SEA_LEVEL, 0), turn=(0, 180, 0), children=parts)

    rock, arrive = _rocking("Rock", helmsman), _rocking("Arrive", helmsman, loop=False, then="Rock")
    passengers = [_passenger(index) for index in range(len(SEATS))]
    for index, passenger in enumerate(passengers):
        rock.key(passenger.name, 0, scale=0)
        _leap_ashore(arrive, passenger, SAIL_TIME + LANDING_INTERVAL * index)
    dust = Node("Dust", puffs(1.5, size=0.75) + puffs(1, count=3, size=1).move(y=1.9), ON_THE_PIER)
    return Model("Ship", [ship, dust, *passengers], [rock.key("Dust", 0, scale=0), arrive])


def _template():
    def from_root(x, y, z):
        return np.subtract((x, y, z), at(layout.SHIP_ROOT))

    return {
        "position": at(layout.SHIP_ROOT),
        # The berth and the head of the pier, whether or not the ship is in.
        **objects.tappable(from_root(layout.SHIP_LANDED_X, 6, layout.AVENUE_Z - 3), (24, 14, 20)),
        "ShipObject": {
            "TransformShip": "Body",
            "AnimationCurveMoveIn": "OutCubic",
            "AnimationCurveMoveOut": "InCubic",
            "ObjectCD": "Timer",
        },
        "children": {
            "Body": objects.animated("Ship", from_root(layout.SHIP_PARKED_X, 0, layout.SHIP_ROOT[1])),
            "Timer": {
                "template": "Camp/RadialTimer",
                "position": from_root(*at(np.add(BELL_POST, (2, 6)), 10)),
                "scale": 2.4,
                "children": {
                    "Light": {"SpriteRenderer": {"sprite": "Glow", "size": 2, "color": "FBF1DA", "order": 4}},
                    "Icon": {"SpriteRenderer": {"sprite": "IconShip", "size": 1.25, "order": 5}},
                },
            },
        },
    }


def build():
    write_model(model())
    write_template("Template/Camp/Ship.yaml", _template(), __file__)
