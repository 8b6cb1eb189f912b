"""The sea: bands that deepen away from the shore, surf that runs up the sand, and crests that come and go."""

import numpy as np

from ..kit import Clip, Mesh, Model, Node, join, write_model, write_template
from ..kit.palette import SEA, SEA_DEEP, SEA_SHALLOW, WHITE, mix, rgb
from . import fields
from .forms import wave
from .land import SEA_LEVEL, coast_band

SWELL_TIME = 6.0
CREST_GROUPS = ("CrestsA", "CrestsB", "CrestsC", "CrestsD")
CREST_HEIGHT = 0.3
OPEN_WATER = 210
STRETCH_LENGTH = 60


def _wavy(distance, swing, length):
    return lambda z: distance + swing * np.sin(z / length + distance) + swing / 2 * np.sin(z / length * 2.3)


def _water():
    edges = [-3, _wavy(3.5, 0.7, 6), _wavy(9, 1.4, 8), _wavy(17, 2, 10), _wavy(28, 3, 13), _wavy(62, 6, 19), OPEN_WATER]
    colours = [
        mix(SEA_SHALLOW, WHITE, 0.35),
        SEA_SHALLOW,
        mix(SEA_SHALLOW, SEA),
        SEA,
        mix(SEA, SEA_DEEP, 0.6),
        SEA_DEEP,
    ]
    bands = zip(edges, edges[1:], colours)
    return join(coast_band((near, SEA_LEVEL), (far, SEA_LEVEL), colour) for near, far, colour in bands).unlit()


def _surf():
    """White water at the tide line, thick enough to ride up the sand."""
    return coast_band(
        (_wavy(-1.1, 0.3, 2.1), SEA_LEVEL + 0.36), (_wavy(1.1, 0.4, 2.7), SEA_LEVEL + 0.04), WHITE
    ).unlit()


def _breaker():
    """A broken line of foam, ridged so that it thins away as it sinks."""
    middle, colour = _wavy(6, 0.8, 5), rgb(0xE9FAFC)
    ridge = (middle, SEA_LEVEL + CREST_HEIGHT)

    def side(sign):
        return (lambda z: middle(z) + sign * 0.7 * np.maximum(np.sin(z / 5.5) + 0.55, 0), SEA_LEVEL)

    return (coast_band(side(-1), ridge, colour) + coast_band(ridge, side(1), colour)).unlit()


def _crests(group):
    """Low ridges that grow and shrink as they rise through the surface."""
    random = np.random.RandomState(group)
    top, front, back, left, right = (0, CREST_HEIGHT, 0), (-0.55, 0, 0), (0.25, 0, 0), (0.7, 0, 2.6), (0.7, 0, -2.6)
    crest = Mesh(
        [(top, front, left), (top, left, back), (top, back, right), (top, right, front)], rgb(0xC9F0F7)
    ).unlit()
    places = zip(random.uniform(14, 170, 150), random.uniform(*fields.Z_RANGE, 150), random.uniform(0.7, 1.4, 150))
    return join(crest.scale(size, 1, size).move(fields.shore_x(z) + out, SEA_LEVEL, z) for out, z, size in places)


def _stretches(name, mesh):
    """A node that holds the mesh in short stretches of coast, so that only those in view are drawn."""
    stretch = mesh.centres()[:, 2] // STRETCH_LENGTH
    parts = [Node(f"{name}{index}", mesh.only(stretch == key)) for index, key in enumerate(np.unique(stretch))]
    return Node(name, children=parts)


def _rolling(phase, travel):
    """Surfaces, drifts toward the shore and sinks; it goes back out under water."""
    return lambda t: (travel * wave(t, SWELL_TIME, phase + 0.25), 0.2 * wave(t, SWELL_TIME, phase) - 0.2, 0)


def build():
    clip = Clip("Swell", SWELL_TIME, loop=True)
    clip.drive("Surf", move=lambda t: (0.4 - 0.6 * wave(t, SWELL_TIME, -0.3), 0, 0))
    clip.drive("Breaker", move=_rolling(0, 3.5))
    nodes = [_stretches("Water", _water()), _stretches("Surf", _surf()), _stretches("Breaker", _breaker())]
    for group, name in enumerate(CREST_GROUPS):
        nodes.append(_stretches(name, _crests(group)))
        clip.drive(name, move=_rolling(group / len(CREST_GROUPS), 1.5))
    write_model(Model("Sea", nodes, [clip]))
    write_template("Template/Camp/Sea.yaml", {"Model": {"file": "Sea", "shadow": False}, "Animator": {}}, __file__)
