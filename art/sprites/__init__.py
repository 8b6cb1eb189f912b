"""The interface's art: the widget kit and the icons in one atlas, and the large pictures."""

from xml.etree import ElementTree

from . import atlas
from .lettering import text_path
from .raster import HERE, render, render_outlined

ASSETS = HERE.parents[1] / "assets"

# On the 128 grid that icons are drawn on.
ICON_OUTLINE = 2.2
ICON_SHADE = 9


def _sprite(file, image):
    root = ElementTree.parse(file).getroot()
    border = [int(side) for side in root.get("data-border", "").split()]
    return atlas.Sprite(file.stem, image, float(root.get("data-scale", 1)), border)


def _widget(file):
    return _sprite(file, render(file))


def _icon(file):
    zoom = int(ElementTree.parse(file).getroot().get("width")) / 128
    return _sprite(file, render_outlined(file, ICON_OUTLINE * zoom, ICON_SHADE * zoom))


def _count_badge(count):
    svg = f"""<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80">
      <circle cx="40" cy="40" r="36" fill="#E8503A" stroke="#3A2418" stroke-width="6"/>
      <path d="{text_path(str(count), 40, 59, 52)}" fill="#FFF"/>
    </svg>"""
    return atlas.Sprite(f"Tip_{count}", render(svg), scale=0.8)


def build():
    sprites = [
        *map(_widget, (HERE / "kit").glob("*.svg")),
        *map(_icon, (HERE / "icons").glob("*.svg")),
        *map(_count_badge, range(1, 10)),
    ]
    atlas.write(sprites, ASSETS / "SpriteAtlas", "IconSpriteAtlas")
