"""The clearing that waits for each training ground, chalked with a sign of what will come.

All of it lies flat, since the ground's floor is later laid over it.
"""

import numpy as np

from .. import layout
from ..kit import disc, join, palette, polar, polygon, ribbon, ring
from ..kit.palette import mix, shade
from . import fields
from .forms import TO_CAMERA, at
from .roads import cobble

SOIL = mix(palette.ROAD, palette.EARTH, 0.55)
CHALK = mix(palette.BONE, SOIL, 0.15)
SOIL_Y, CHALK_Y = 0.066, 0.072  # Above the spur's end, below the lowest floor.


def _stroke(*points, width=0.14):
    return ribbon(points, width, CHALK)


def _shape(*points):
    return polygon(points, CHALK)


def _spot(x, y, radius):
    return disc(radius, CHALK, 10).move(x, 0, y)


def _mirrored(mesh):
    return mesh + mesh.scale(-1, 1, 1)


def _signs():
    """Drawn from -1 to 1, with the second coordinate upward."""
    ripple = _stroke(*((x, 0.08 * np.sin(x * 9)) for x in np.linspace(-0.9, 0.9, 13)), width=0.12)
    reed = _stroke((0, -0.4), (0, 0.9), width=0.07) + _stroke((0, 0.3), (0, 0.75), width=0.22)
    star = [polar(0.42 if index % 2 else 1, 90 + 36 * index) for index in range(10)]
    bow = [polar(0.95, angle) for angle in range(-75, 76, 25)]
    return {
        "axe": _stroke((0, -0.95), (0, 0.9)) + _mirrored(_shape((0, 0.6), (0.6, 0.9), (0.8, 0.45), (0.6, 0), (0, 0.3))),
        "swamp": ripple.move(z=-0.5) + ripple.move(z=-0.8) + reed + _mirrored(reed.place((0.4, 0, -0.1), 14, 0.75)),
        "fist": _shape(
            (-0.7, 0.2), (0.7, 0.2), (0.65, -0.3), (0.4, -0.55), (0.4, -0.9), (-0.4, -0.9), (-0.4, -0.55), (-0.9, -0.15)
        )
        + join(_stroke((x, 0.28), (x, 0.65), width=0.29) + _spot(x, 0.65, 0.145) for x in (-0.55, -0.18, 0.19, 0.56)),
        "bow": _stroke(*((x - 0.5, z) for x, _, z in bow))
        + _stroke((-0.25, 0.92), (-0.7, 0), (-0.25, -0.92), width=0.05)
        + _stroke((-0.8, 0), (0.7, 0), width=0.09)
        + _shape((0.62, 0.22), (1.05, 0), (0.62, -0.22)),
        "catapult": _stroke((-0.85, -0.45), (0.85, -0.45))
        + _stroke((0.45, -0.45), (-0.6, 0.5))
        + _stroke((0.5, -0.45), (0.2, 0.25), (-0.15, -0.45), width=0.1)
        + _mirrored(ring(0.12, 0.26, CHALK, 10).move(0.55, 0, -0.68))
        + _spot(-0.6, 0.66, 0.25),
        "desert": _shape((0, 0.1), (0.55, -0.45), (0.4, -0.8), (0, -0.68), (-0.4, -0.8), (-0.55, -0.45))
        + _mirrored(_spot(0.28, 0.55, 0.23) + _spot(0.7, 0.1, 0.21)),
        "magic": _shape(*((x, z) for x, _, z in star)),
        "golem": _spot(0, 0.68, 0.26)
        + _shape((-0.55, 0.4), (0.55, 0.4), (0.35, -0.35), (-0.35, -0.35))
        + _mirrored(_stroke((0.7, 0.35), (0.85, -0.45), width=0.3) + _stroke((0.22, -0.42), (0.26, -0.92), width=0.32)),
    }


def area():
    return fields.union(fields.round_area(ground.centre, ground.radius) for ground in layout.GROUNDS.values())


def surface():
    signs = _signs()
    return join(
        _plot(ground.radius - 1, signs[ground.name]).move(*at(ground.centre)) for ground in layout.GROUNDS.values()
    )


def _plot(radius, sign):
    dashes = round(radius * 1.1)
    step = 360 / dashes
    arcs = ([polar(radius - 1.5, step * index + turn)[::2] for turn in (0, step * 0.6)] for index in range(dashes))
    outline = join(ribbon(arc, 0.6, CHALK, CHALK_Y) for arc in arcs)
    stones = join(
        cobble(0.5 + 0.15 * (index % 3), index, shade(SOIL, 0.9), CHALK_Y).move(
            *polar(radius * (0.6 + index % 4 / 16), 47 * index)
        )
        for index in range(15)
    )
    upright = sign.scale(radius * 0.4, 1, radius * 0.5).place((0, CHALK_Y, 0), TO_CAMERA - 90)
    edges = np.linspace(radius, 0, round(radius / 2.2))
    raked = join(
        ring(inner, outer, shade(SOIL, 1 + 0.035 * (index % 2)), 28, SOIL_Y)
        for index, (outer, inner) in enumerate(zip(edges, edges[1:]))
    )
    return raked + outline + stones + upright
