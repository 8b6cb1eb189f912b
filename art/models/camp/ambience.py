"""The small things that keep the camp moving: flames, flags, smoke, gulls and grazing boars."""

from ..kit import Clip, Model, Node, blob, ease, lathe, palette, sail, write_model
from ..kit.palette import BANNER, FLAME, FLAME_CORE, WHITE, rgb
from . import props
from .forms import emblem, wave

FLICKER_TIME = 0.9
FLUTTER_TIME = 1.6
# The sea breeze carries flags and smoke to the right of the screen.
WIND_YAW = -115


def flame(name="Flame", position=(0, 0, 0), size=1.0):
    """A node for `flicker`, about 2.4 tall."""
    tongue = lathe([(0.35, 0), (0.8, 0.65), (0.4, 1.5), (0, 2.4)], [rgb(0xF5602A), FLAME, FLAME], 5, (False, False))
    core = lathe([(0.2, 0.15), (0.5, 0.7), (0, 1.7)], FLAME_CORE, 4, (False, False))
    return Node(name, (tongue + core.move(0.42, 0.1, 0.36)).unlit().scale(size), position)


def flicker(clip, name="Flame", phase=0.0):
    period = clip.duration / round(clip.duration / FLICKER_TIME)

    def scale(time):
        leap = 0.14 * wave(time, period / 2, phase) + 0.08 * wave(time, period / 3, phase * 2)
        return (1 - leap / 2, 1 + leap, 1 - leap / 2)

    return clip.drive(name, scale=scale, turn=lambda t: (6 * wave(t, period, phase), 14 * wave(t, period / 2), 0))


def flag(name="Flag", position=(0, 0, 0), yaw=WIND_YAW, size=1.0):
    """A node for `flutter`: three hinged panels that hang below `position` and fly along +x."""
    hoist = sail([(0, 0, 0), (1.9, -0.1, 0), (1.9, -2.5, 0), (0, -2.6, 0)], BANNER)
    sign = emblem(1.5).turn(y=-90).move(0.95, -1.3, 0.03).paired()
    middle = sail([(0, -0.1, 0), (1.3, -0.2, 0), (1.3, -2.4, 0), (0, -2.5, 0)], BANNER)
    tails = sail([(0.3, -1.3, 0), (1.7, -2.3, 0), (0, -2.4, 0), (0, -0.2, 0), (1.7, -0.3, 0)], BANNER)
    fly = Node(name + "Fly", tails, (1.3, 0, 0))
    panels = Node(name + "Middle", middle, (1.9, 0, 0), children=[fly])
    return Node(name, hoist + sign, position, (0, yaw, 0), size, [panels])


def flutter(clip, name="Flag"):
    period = clip.duration / round(clip.duration / FLUTTER_TIME)
    for index, (part, swing) in enumerate((("", 11), ("Middle", 26), ("Fly", 34))):
        clip.drive(name + part, turn=lambda t, i=index, s=swing: (0, s * wave(t, period, -0.22 * i), 0))
    return clip


def _smoke():
    puffs, rise_time = 4, 4.0
    puff = blob(1, rgb(0xF4F1EC), 1, 12).mottled(0.03).translucent(0.7)
    clip = Clip("Rise", rise_time, loop=True)
    for index in range(puffs):
        name, born = f"Puff{index}", index * rise_time / puffs
        for age, height, size, way in ((0, 0, 0, ease.step), (1.6, 3.4, 1.15, ease.linear), (3.9, 8, 0, ease.linear)):
            clip.key(
                name, (born + age) % rise_time, way, move=(-0.02 * height**2, height, 0.04 * height**2), scale=size
            )
    return Model("CampSmoke", [Node(f"Puff{index}", puff) for index in range(puffs)], [clip])


def _gull():
    """Circles above its origin."""
    lap = 14.0
    body = lathe([(0, -1.1), (0.35, 0), (0.22, 0.7), (0, 1.3)], [WHITE, WHITE, palette.GOLD], 4).turn(z=-90)
    wing = sail([(0.5, 0, 0), (0.45, 0.3, 1.2), (-0.5, 0.1, 2.4), (-0.3, 0.25, 1.1), (-0.4, 0, 0)], WHITE)
    wings = [Node("LeftWing", wing), Node("RightWing", wing.scale(1, 1, -1))]
    clip = Clip("Circle", lap, loop=True).drive("Orbit", turn=lambda t: (0, 360 * t / lap, 0))
    clip.drive("Gull", move=lambda t: (0, 1.2 * wave(t, lap / 2), 0))
    for name, side in (("LeftWing", 1), ("RightWing", -1)):
        clip.drive(name, turn=lambda t, s=side: (s * wave(t, 0.7) * (18 + 14 * wave(t, lap / 2, 0.25)), 0, 0))
    return Model(
        "CampGull", [Node("Orbit", children=[Node("Gull", body, (0, 15, 13), (-12, 0, 0), children=wings)])], [clip]
    )


def _boar():
    """Roots about, trots a few steps and comes back."""
    clip = Clip("Graze", 12, loop=True)
    stops = ((0, 0, 0), (3.5, 0, 0), (5, 3, 0), (6, 3, 180), (9.5, 3, 180), (11, 0, 180), (12, 0, 360))
    for time, x, yaw in stops:
        clip.key("Path", time, move=(x, 0, 0), turn=(0, yaw, 0))
    clip.drive("Boar", turn=lambda t: (3 * wave(t, 0.5), 0, -max(0, wave(t, 6, -0.04)) * (9 + 3 * wave(t, 0.4))))
    return Model("CampBoar", [Node("Path", children=[Node("Boar", props.boar())])], [clip])


def build():
    write_model(Model("CampFlame", [flame()], [flicker(Clip("Burn", FLICKER_TIME, loop=True))]))
    write_model(Model("CampFlag", [flag()], [flutter(Clip("Wave", FLUTTER_TIME, loop=True))]))
    for model in (_smoke(), _gull(), _boar()):
        write_model(model)
