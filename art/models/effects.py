"""Sparks, dust and flames that are parts of a model, and the keys that set them off."""

import numpy as np

from .kit import OPEN, beam, blob, ease, join, lathe, palette, polar
from .kit.space import unit

DUST = palette.rgb(0xF4E6C8)
STAR_RAYS = unit([(1, 0.3, 0.2), (-0.8, 0.5, 0.5), (0.1, 1, -0.2), (-0.2, 0.2, -1), (0.3, -0.2, 1), (-0.5, -0.8, -0.3)])


def flame(outer, core):
    tongue = lathe([(0.45, 0), (0.75, 0.55), (0, 2)], [core, outer], 5, caps=OPEN)
    return (tongue + tongue.scale(0.55).turn(z=-22).move(x=0.4)).unlit()


def star(radius, colour=palette.FLAME_CORE):
    """The flash of a hit."""
    rays = (beam((0, 0, 0), ray * radius, radius * 0.26, colour, 3, 0, caps=OPEN) for ray in STAR_RAYS)
    return join(rays).mottled(0.08).unlit()


def puffs(radius, colour=DUST, count=6, size=0.36):
    """A ring of dust or spray."""
    cloud = (
        blob(radius * size, colour, i, 6).move(*polar(radius, 360 * i / count, radius * 0.2)) for i in range(count)
    )
    return join(cloud).mottled(0.06).unlit()


def flash(clip, node, time, length=0.3, **channels):
    """Shows a node, hidden otherwise, for a moment: it bursts open and dwindles. `channels` place it meanwhile."""
    clip.key(node, 0, scale=0).key(node, time - 0.01, scale=0)
    clip.key(node, time + 0.3 * length, ease.slow_down, scale=1).key(node, time + length, ease.speed_up, scale=0)
    if channels:
        clip.key(node, time - 0.01, ease.step, **channels)


def visible(clip, node, start, end, grow=0.0, shrink=0.0):
    """Shows a node between two times, popping up over `grow` seconds and dwindling over `shrink`."""
    clip.key(node, 0, scale=0).key(node, start, scale=0).key(node, start + max(grow, 0.001), ease.overshoot, scale=1)
    clip.key(node, end - max(shrink, 0.001), scale=1).key(node, end, scale=0)


def flight(start, end, leaves, lands, arc):
    """Where something thrown is at a time, rising `arc` above the straight line."""

    def position(time):
        share = np.clip((time - leaves) / (lands - leaves), 0, 1)
        return np.add(start, np.subtract(end, start) * share) + (0, 4 * arc * share * (1 - share), 0)

    return position


def missile(clip, node, start, end, leaves, lands, arc):
    """Flies a node that points along +x through the xy plane, nose first."""
    run, rise = end[0] - start[0], end[1] - start[1]

    def pitch(time):
        share = np.clip((time - leaves) / (lands - leaves), 0, 1)
        quiver = 9 * np.sin((time - lands) * 45) * max(0, 1 - (time - lands) / 0.45) if time > lands else 0
        return (0, 0, np.degrees(np.arctan2(rise + 4 * arc * (1 - 2 * share), run)) + quiver)

    clip.drive(node, move=flight(start, end, leaves, lands, arc), turn=pitch)
