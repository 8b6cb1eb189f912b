"""The coin that flies to the counter. It faces -z and is shaded by hand, so it matches the icon in any light."""

from .kit import Model, disc, palette, polygon, ring, write_model
from .kit.palette import rgb

RADIUS = 0.65
SIDES = 24
LAYER = 0.01
RIM_SHADE = rgb(0xE59A17)
FIELD = rgb(0xF5A81F)
GLINT = rgb(0xFFF0A8)
TUSK = [(-0.2, -0.42), (0.24, -0.42), (0.26, -0.12), (0.2, 0.18), (0.1, 0.5), (0.02, 0.2), (-0.1, -0.1)]


def build():
    glint = ring(0.72, 0.83, GLINT, SIDES)
    x, _, z = glint.centres().T
    layers = [
        disc(1, palette.INK, SIDES),
        disc(0.9, RIM_SHADE, SIDES),
        disc(0.85, palette.GOLD, SIDES).move(z=0.05),
        glint.only(z - x > 0.9) + disc(0.62, RIM_SHADE, SIDES),
        disc(0.57, FIELD, SIDES).move(z=-0.04),
        polygon(TUSK, palette.BONE),
    ]
    face = sum((layer.move(y=LAYER * depth) for depth, layer in enumerate(layers[1:], 1)), layers[0])
    write_model(Model.still("Coin", face.turn(x=-90).scale(RADIUS).unlit()))
