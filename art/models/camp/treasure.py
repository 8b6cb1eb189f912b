"""The treasure chest that washes up by the pier, hopping and snapping to be noticed."""

import numpy as np

from .. import layout
from ..kit import Clip, Model, Node, blob, box, ease, hull, join, polar, prism, taper, write_model, write_template
from ..kit.palette import BANNER, FLAME_CORE, GOLD, INK, WHITE, WOOD, WOOD_DARK, rgb
from . import objects
from .forms import TO_CAMERA, at, decal

DEPTH, WIDTH, HEIGHT = 3.4, 5.0, 2.2
HOP_TIME = 2.4
SPARKS = ((1, 5, 3), (0, 6.2, -1), (2, 3.6, -3.4))


def _chest():
    body = taper((DEPTH - 0.4, WIDTH - 0.4), (DEPTH, WIDTH), HEIGHT, WOOD).floorless()
    bands = taper((DEPTH - 0.2, 0.6), (DEPTH + 0.2, 0.6), HEIGHT, GOLD).floorless().move(z=WIDTH / 2 - 0.75).paired()
    rim = box(DEPTH + 0.25, 0.35, WIDTH + 0.25, GOLD).move(y=HEIGHT - 0.3)
    rim += box(DEPTH - 0.5, 0.05, WIDTH - 0.5, WOOD_DARK).move(y=HEIGHT + 0.05)
    hoard = blob(1.25, GOLD, 1, 16).scale(1.1, 0.6, 1.7).mottled(0.1).move(y=HEIGHT)
    coin = prism(0.4, 0.14, FLAME_CORE)
    tops = hoard.centres()[hoard.facing((0, 1, 0), 0.5)]
    hoard += join(coin.turn(25, 70 * index).move(*spot) for index, spot in enumerate(tops))
    gem = blob(0.5, rgb(0xD55BF0), points=6, roughness=0).move(0.9, HEIGHT + 0.6, 0.8)
    keyhole = decal([(0, 1.6), (0.2, 1.35), (0.1, 0.9), (-0.1, 0.9), (-0.2, 1.35)], INK).move(x=DEPTH / 2 + 0.28)
    return body + bands + rim + hoard + gem + box(0.5, 1.3, 1.1, GOLD).move(DEPTH / 2, 0.65) + keyhole


def _lid():
    """Hinged at the origin."""

    def vault(radius, near, far, colour):
        arc = [(radius * np.cos(angle), radius * 0.85 * np.sin(angle)) for angle in np.linspace(0, np.pi, 6)]
        return hull([(DEPTH / 2 + x, y, z) for x, y in arc for z in (near, far)], colour)

    boards = vault(DEPTH / 2, -WIDTH / 2, WIDTH / 2, WOOD)
    band = vault(DEPTH / 2 + 0.14, WIDTH / 2 - 1.05, WIDTH / 2 - 0.45, GOLD).floorless()
    return boards.paint(BANNER, boards.facing((0, -1, 0))) + band.paired()


def model():
    coins = join(
        prism(0.45, 0.14, GOLD).floorless().move(*polar(3.2 + index % 3 * 0.6, 37 * index - 110, 0.05))
        for index in range(8)
    )
    star = decal([polar(0.2 if index % 2 else 0.9, 45 * index)[::2] for index in range(8)], WHITE).unlit().turn(z=30)
    chest = Node("Chest", _chest(), turn=(0, 22, 0), children=[Node("Lid", _lid(), (-DEPTH / 2, HEIGHT, 0))])
    sparks = [Node(f"Spark{index}", star, spot) for index, spot in enumerate(SPARKS)]

    arrive = (
        Clip("Appear", 0.5, then="Hop").key("Treasure", 0, scale=0.05).key("Treasure", 0.5, ease.overshoot, scale=1)
    )
    hop = Clip("Hop", HOP_TIME, loop=True)
    bounce = (
        (0, 0, 1, ease.smooth),
        (0.2, 0, 0.82, ease.smooth),
        (0.45, 1.5, 1.1, ease.slow_down),
        (0.7, 0, 0.88, ease.speed_up),
        (0.9, 0, 1, ease.smooth),
    )
    for time, height, stretch, way in bounce:
        hop.key("Chest", time, way, move=(0, height, 0), scale=(stretch**-0.5, stretch, stretch**-0.5))
    for time, angle in ((0.2, 0), (0.5, 62), (0.8, 42), (1.9, 50), (2.1, 0)):
        hop.key("Lid", time, turn=(0, 0, angle))
    for index, spark in enumerate(sparks):
        for time, size in ((0.5, 0), (0.75, 1.2), (1.1, 0)):
            hop.key(spark.name, time + 0.35 * index, scale=size)
    return Model(
        "Treasure", [Node("Treasure", coins, turn=(0, TO_CAMERA, 0), children=[chest, *sparks])], [arrive, hop]
    )


def build():
    write_model(model())
    template = (
        objects.animated("Treasure", at(layout.TREASURE)) | objects.tappable((0, 3, 0), (9, 7, 9)) | {"Treasure": {}}
    )
    write_template("Template/Game/Treasure.yaml", template | {"Animator": {"restarts": True}}, __file__)
