"""The building site that waits for each training ground: roped off, stocked, and chalked with a sign of what will come.

The training base holds them as children, and hides each one as it builds the ground.
"""

import numpy as np

from .. import layout
from ..kit import Model, box, disc, join, palette, polar, polygon, ribbon, ring, write_model, write_template
from ..kit.palette import mix, shade
from . import fields, objects, props
from .forms import LOG, PLANK, TO_CAMERA, at, block, pole, rope, stake
from .roads import cobble

SOIL = mix(palette.EARTH, palette.ROAD, 0.1)
CHALK = mix(palette.BONE, SOIL, 0.15)
SOIL_Y, CHALK_Y = 0.066, 0.072  # Above the spur's end.
SIDES = 28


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
    }


def area():
    return fields.union(fields.round_area(ground.centre, ground.radius) for ground in layout.GROUNDS.values())


def _floor(radius, sign):
    stones = join(
        cobble(0.5 + 0.15 * (index % 3), index, shade(SOIL, 0.88), CHALK_Y).move(
            *polar(radius * (0.6 + index % 4 / 16), 47 * index)
        )
        for index in range(15)
    )
    upright = sign.scale(radius * 0.36, 1, radius * 0.45).place((0, CHALK_Y, 0), TO_CAMERA - 90)
    edges = np.linspace(radius - 0.8, 0, round(radius / 2.2))
    raked = join(
        ring(inner, outer, shade(SOIL, 1 + 0.045 * (index % 2)), SIDES, SOIL_Y)
        for index, (outer, inner) in enumerate(zip(edges, edges[1:]))
    )
    return ring(radius - 0.8, radius, shade(SOIL, 0.86), SIDES, SOIL_Y) + raked + stones + upright


def _cordon(radius, entrance):
    """Stakes all round, with a rope that is hung with pennants across the way in."""
    count = round(radius * 0.85)
    bearings = [entrance + 360 * (index + 0.5) / count for index in range(count)]
    tops = [polar(radius, bearing, 2) for bearing in bearings]
    stakes = join(stake(0.34, 2.9, PLANK, 4).move(*polar(radius, bearing)) for bearing in bearings)
    ropes = join(rope(start, end, 0.6, 0.2, palette.BONE, 2) for start, end in zip(tops, tops[1:]))
    return stakes + ropes + props.bunting(tops[-1], tops[0], 0.3)


def _notice():
    """A board with a padlock on it, facing +x."""
    board = block(0.4, 3.4, 4.6, PLANK).move(y=2.2) + block(0.7, 0.4, 5.2, palette.BANNER).move(y=5.6)
    return board + stake(0.3, 3, palette.WOOD_DARK, 4).move(-0.3, 0, 1.7).paired() + props.padlock().move(0.4, 2.6)


def _hoist():
    """Three legs with a block of stone hanging between them."""
    legs = join(pole(polar(3.4, 120 * leg + 60), polar(-0.5, 120 * leg + 60, 9.5), 0.5, LOG) for leg in range(3))
    load = box(1.9, 1.4, 1.9, palette.STONE).place((0, 2.4, 0), 25)
    return legs + pole((0, 3.8, 0), (0, 8.2, 0), 0.16, palette.ROPE) + load


def _planks():
    layers = ((-1.1, 0, 1.1), (-0.55, 0.55), (0.1,))
    return join(
        block(6, 0.4, 1, shade(palette.WOOD_CUT, 0.97 - 0.06 * ((row + index) % 3))).place((0, 0.4 * row, z), 4 * row)
        for row, layer in enumerate(layers)
        for index, z in enumerate(layer)
    )


def _dressed_stones():
    places = ((0, 0, -1), (0.2, 0, 1.05), (2.1, 0, 0.3), (0.1, 1.3, 0))
    return join(block(1.8, 1.3, 1.9, palette.STONE).place(place, 12 * index) for index, place in enumerate(places))


def _materials(radius, entrance, seed):
    """The tall things stand at the back, where they do not hide the sign. No two plots are stocked alike."""
    front = -TO_CAMERA
    heaps = [props.log_pile(), _planks(), _dressed_stones(), props.supplies(), props.barrels(), props.cart()]
    heaps = heaps[seed % len(heaps) :] + heaps[: seed % len(heaps)]
    offsets = (135, -140, 85, -90, 25, -35) if radius > 18 else (130, -130, 75, -75)
    stock = join(
        heap.place(polar(radius - 4.6, front + offset), 70 * offset)
        for heap, offset in zip(heaps, offsets)
        if abs((front + offset - entrance + 180) % 360 - 180) > 25
    )
    notice = _notice().place(polar(radius - 3.2, entrance), TO_CAMERA)
    return stock + notice + _hoist().place(polar(radius - 5, front + 180), TO_CAMERA + 15 * seed)


def _model(ground, seed):
    radius = ground.radius - 1
    x, z = np.subtract(ground.node, ground.centre)
    entrance = np.degrees(np.arctan2(z, x))
    mesh = _floor(radius, _signs()[ground.name]) + _cordon(radius - 0.9, entrance) + _materials(radius, entrance, seed)
    return Model.still(f"Plot{ground.name.title()}", mesh)


def build():
    children = {}
    for seed, (ground_id, ground) in enumerate(layout.GROUNDS.items()):
        if ground_id != layout.START_GROUND:
            model = _model(ground, seed)
            write_model(model)
            children[ground_id] = objects.still(model.name, at(np.subtract(ground.centre, layout.TRAINING_BASE)))
    write_template("Template/Camp/Plots.yaml", {"children": children}, __file__)
