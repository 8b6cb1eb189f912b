"""Packs sprites into one image, with a JSON file that says where each lies."""

import json
from dataclasses import dataclass

import numpy as np
from PIL import Image

from .raster import bleed

WIDTH = 2048
MARGIN = 2


@dataclass
class Sprite:
    name: str
    image: Image.Image
    scale: float = 1.0
    border: list[int] | None = None


def _padded(image):
    """Repeats the edge into the margin, so that a stretched sprite stays solid right up to its side."""
    return Image.fromarray(np.pad(np.asarray(bleed(image)), ((MARGIN, MARGIN), (MARGIN, MARGIN), (0, 0)), mode="edge"))


def _shelve(sprites):
    """Yields each sprite with the corner of its cell, in rows from the tallest down."""
    x = y = row_height = 0
    for sprite in sorted(sprites, key=lambda sprite: (-sprite.image.height, sprite.name)):
        width, height = (side + 2 * MARGIN for side in sprite.image.size)
        if x + width > WIDTH:
            x, y, row_height = 0, y + row_height, 0
        yield sprite, x, y
        x += width
        row_height = max(row_height, height)


def write(sprites, folder, name):
    cells = list(_shelve(sprites))
    bottom = max(y + sprite.image.height + 2 * MARGIN for sprite, _, y in cells)
    sheet = Image.new("RGBA", (WIDTH, 1 << (bottom - 1).bit_length()))
    lines = []
    for sprite, x, y in cells:
        sheet.paste(_padded(sprite.image), (x, y))
        entry = {"x": x + MARGIN, "y": y + MARGIN, "w": sprite.image.width, "h": sprite.image.height}
        if sprite.border:
            entry["border"] = sprite.border
        entry["scale"] = sprite.scale
        lines.append(f'    "{sprite.name}": {json.dumps(entry)}')

    folder.mkdir(parents=True, exist_ok=True)
    sheet.save(folder / f"{name}.png")
    entries = ",\n".join(sorted(lines))
    (folder / f"{name}.json").write_text(f'{{\n  "image": "{name}.png",\n  "sprites": {{\n{entries}\n  }}\n}}\n')
