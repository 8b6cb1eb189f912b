"""Where orcs walk, and how that is paved."""

import functools

import numpy as np

from .. import layout
from ..kit import disc, join, palette, polar, polygon, ribbon, ring
from ..kit.palette import ROAD, mix, shade
from . import fields
from .fields import lane, round_area, sample, union
from .forms import PAVING, TO_CAMERA, at, emblem

VERGE_Y, ROAD_Y, DETAIL_Y = 0.04, 0.06, 0.08
VERGE = mix(ROAD, palette.EARTH, 0.75)
PLAZA_RADIUS = 9
TRACK_WIDTH = 8.5
TRACK_END_Z = -284

# Trodden ways that lead to doors. No orc follows them.
FOOTPATHS = (
    ((-2, layout.AVENUE_Z), (0, -12), (1, -4), (-4, -2)),
    ((-93, layout.WAR_ROAD_Z), (-70, -149), (-64, -152), (-64, -160)),
    ((-56, -105), (-54, -122), (-56, -140), (-64, -152)),
    ((-54, -122), (-36, -150), (-14, -160), (4, -178)),
    ((layout.INNER_LANE_X, -59), (42, -68), layout.DRAGON_LANDING),
    ((-34, -28), (-33, 0), (-30, 26), (-24, 44), (-34, 70), (-30, 96)),
    ((-24, 44), (4, 42), (24, 40), (42, 30), (layout.INNER_LANE_X, 8)),
    ((-30, 30), (-60, 38), (-92, 40), (-103, 46)),
)


def _tracks():
    """The ways that the vehicles drive."""
    return [((x, layout.WAR_ROAD_Z), (x, TRACK_END_Z)) for x, _ in layout.VEHICLES.values()]


def _streets():
    return [([layout.NODES[name].pos for name in road.nodes], road.width) for road in layout.ROADS if road.width]


@functools.cache
def paved():
    streets = [lane(path, width) for path, width in _streets()]
    lines = [
        lane([ground.node, ground.line()[ground.turn], ground.line()[-1]], 3.4) for ground in layout.GROUNDS.values()
    ]
    entrances = [
        lane([ground.node, np.add(ground.node, np.subtract(ground.centre, ground.node) / 5)], 5)
        for ground in layout.GROUNDS.values()
    ]
    march = lane([layout.STATION, (layout.END_X, layout.AVENUE_Z)], 20)
    landing = lane([layout.NODES["Gate"].pos, (layout.PIER_X[0], layout.AVENUE_Z)], 7)
    yards = [round_area(layout.PLAZA, PLAZA_RADIUS + 1.5), round_area(layout.AIRSHIP_LANDING, 9)]
    others = [lane(path, TRACK_WIDTH) for path in _tracks()] + [lane(path, 3.4) for path in FOOTPATHS]
    return union([*streets, *lines, *entrances, march, landing, *yards, *others])


@functools.cache
def shortcuts():
    """Orcs cut straight from a spur's junction to the end of the waiting line."""
    return union(
        lane([layout.NODES[ground.junction].pos, place], 3.5)
        for ground in layout.GROUNDS.values()
        for place in ground.line()
    )


def surface():
    field = fields.rounded(paved(), 0.9) + 0.16 * fields.noise(6, seed=1) + 0.1
    verge = fields.patch(field - 0.55, VERGE, VERGE_Y, 2)
    details = (_gravel(), _line_stones(), _ruts(), _plaza(), _airship_mark())
    return verge + fields.patch(field, ROAD, ROAD_Y, 2) + join(details)


def cobble(radius, seed, colour=PAVING, y=DETAIL_Y):
    """A flat stone of no particular shape."""
    random = np.random.RandomState(seed)
    corners = [polar(radius * random.uniform(0.8, 1.1), angle) for angle in np.arange(5) * 72 + random.uniform(0, 72)]
    return polygon([(x, z) for x, _, z in corners], shade(colour, random.uniform(0.92, 1.05)), y)


def floor_emblem(size, colour, y):
    """The camp's sign, lying so that it stands upright on screen."""
    return emblem(size, colour).turn(z=90).place((0, y, 0), TO_CAMERA)


def _gravel():
    random = np.random.RandomState(2)
    points = fields.jittered(4.2, seed=2, jitter=0.2)
    clear = union(
        [
            round_area(layout.PLAZA, PLAZA_RADIUS + 1),
            round_area(layout.AIRSHIP_LANDING, 9),
            *(round_area(place, 2) for place in _places()),
            lane([layout.STATION, (layout.END_X, layout.AVENUE_Z)], 26),
            round_area(layout.DRAGON_LANDING, 11),
        ]
    )
    is_queue = np.abs(points[:, 0] - layout.WALL_X - 9) < 20
    points = points[(sample(paved(), points) < -1) & (sample(clear, points) > 0) & ~is_queue & (points[:, 1] > -156)]
    tones = (shade(ROAD, 1.08), shade(ROAD, 1.08), shade(ROAD, 0.93), mix(ROAD, PAVING, 0.8))
    return join(
        cobble(random.uniform(0.35, 0.85), index, tones[index % len(tones)]).move(*at(point))
        for index, point in enumerate(points)
    )


def _places():
    return [place for ground in layout.GROUNDS.values() for place in ground.line()]


def _line_stones():
    return join(cobble(0.95, index).move(*at(place)) for index, place in enumerate(_places()))


def _ruts():
    z = np.arange(-160, TRACK_END_Z - 1, -10.0)
    return join(
        ribbon(np.column_stack([start[0] + side + 0.25 * np.sin(z / 7), z]), 0.8, shade(ROAD, 0.9), DETAIL_Y)
        for start, _ in _tracks()
        for side in (-3, 3)
    )


def _plaza():
    courses = ((5.3, 17), (7, 22), (8.6, 27))
    stones = join(
        cobble(0.78, count * 31 + index).move(*polar(radius, 360 * index / count))
        for radius, count in courses
        for index in range(count)
    )
    medal = (
        disc(4.1, palette.BANNER, 16, DETAIL_Y)
        + ring(3.6, 4.2, palette.BONE, 16, 0.1)
        + floor_emblem(5, palette.BONE, 0.1)
    )
    return (stones + medal).move(*at(layout.PLAZA))


def _airship_mark():
    rings = ring(6.2, 7.2, palette.BONE, 20, DETAIL_Y) + ring(3.2, 4.4, palette.BANNER, 16, DETAIL_Y)
    return (rings + disc(1.4, palette.BONE, 10, DETAIL_Y)).move(*at(layout.AIRSHIP_LANDING))
