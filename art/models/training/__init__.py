"""The eight training grounds: for each its scenery, its orcs, its templates and its picture for the popup."""

import json

from PIL import Image

from ..kit import render
from ..kit.files import asset_path
from . import axe, bow, catapult, desert, fist, golem, magic, swamp

GROUNDS = (axe, swamp, fist, bow, catapult, desert, magic, golem)
ATLAS = "TrainingBackSpriteAtlas"
PICTURE_SIZE = (640, 400)
COLUMNS = 3
GAP = 4


def write_atlas(sites):
    width, height = PICTURE_SIZE
    rows = -(-len(sites) // COLUMNS)
    atlas = Image.new("RGBA", (COLUMNS * (width + GAP) + GAP, rows * (height + GAP) + GAP))
    sprites = []
    for index, site in enumerate(sites):
        x, y = GAP + index % COLUMNS * (width + GAP), GAP + index // COLUMNS * (height + GAP)
        atlas.paste(render(site.at_work(), PICTURE_SIZE, background=None), (x, y))
        sprites.append(f'  "{site.name}": ' + json.dumps({"x": x, "y": y, "w": width, "h": height, "scale": 1.0}))
    atlas.save(asset_path(f"SpriteAtlas/{ATLAS}.png"), optimize=True)
    index_text = f'{{"image": "{ATLAS}.png", "sprites": {{\n' + ",\n".join(sprites) + "\n}}\n"
    asset_path(f"SpriteAtlas/{ATLAS}.json").write_text(index_text)


def build():
    sites = [ground.design() for ground in GROUNDS]
    for site in sites:
        site.write()
    write_atlas(sites)
