"""How a value travels to a key: each ease maps the share of time gone to the share of the way."""

import math


def linear(t):
    return t


def smooth(t):
    return t * t * (3 - 2 * t)


def speed_up(t):
    return t * t


def slow_down(t):
    return 1 - (1 - t) ** 2


def overshoot(t):
    """Passes the key by a tenth and settles back."""
    return 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2


def spring(t):
    """Quivers round the key."""
    return 1 - (1 - t) ** 2 * math.cos(t * 5 * math.pi)


def step(t):
    """Waits, then jumps."""
    return float(t >= 1)
