"""Keyframed animation."""

import bisect

import numpy as np

from .ease import smooth
from .model import Pose
from .space import triple


class Clip:
    """One animator state. It loops, goes on to the state `then`, or holds its last pose.

    Keys and drivers give a node's `Pose`, so they are measured from its rest.
    """

    def __init__(self, name, duration, loop=False, then=None):
        self.name = name
        self.duration = duration
        self.loop = loop
        self.then = then
        self.events = []
        self._keys = {}
        self._drivers = {}

    def key(self, node, time, ease=smooth, **channels):
        """Sets `move`, `turn` or `scale` of the named node at a time; `ease` shapes the way there.

        A loop finds its own way from its last key back to its first.
        """
        for channel, value in channels.items():
            if channel not in Pose._fields:
                raise ValueError(f"a pose has no '{channel}'")
            self._keys.setdefault((node, channel), {})[round(time, 4)] = (triple(value), ease)
        return self

    def drive(self, node, **channels):
        """Computes `move`, `turn` or `scale` of the named node by a function of the time."""
        self._drivers.update({(node, channel): function for channel, function in channels.items()})
        return self

    def event(self, time, name, argument=""):
        self.events.append({"time": round(time, 3), "name": name, "argument": argument})
        return self

    def sound(self, time, name):
        return self.event(time, "PlaySound", name)

    def channels(self):
        """Every (node, channel) that the clip sets."""
        return {*self._keys, *self._drivers}

    def key_times(self, node, channel):
        return sorted(self._keys.get((node, channel), ()))

    def pose(self, node, time):
        return Pose(*(self.value(node, channel, time) for channel in Pose._fields))

    def value(self, node, channel, time):
        if (node, channel) in self._drivers:
            return triple(self._drivers[node, channel](time))
        keys = sorted(self._keys.get((node, channel), {}).items())
        if not keys:
            return triple(getattr(Pose(), channel))
        if self.loop:
            keys = [(keys[-1][0] - self.duration, keys[-1][1]), *keys, (keys[0][0] + self.duration, keys[0][1])]
        following = bisect.bisect_left([at for at, _ in keys], time)
        start, (before, _) = keys[max(following - 1, 0)]
        end, (after, ease) = keys[min(following, len(keys) - 1)]
        share = ease((time - start) / (end - start)) if end > start else 1
        return before + np.subtract(after, before) * share
