"""The interface's art: the widget kit and the icons in one atlas, and the large pictures."""

from xml.etree import ElementTree

from . import atlas
from .lettering import text_path
from .raster import HERE, OVERSAMPLING, bleed, outlined, render, render_picture
from .war_map import WarMap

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
    drawing = render_picture(file.read_text(), OVERSAMPLING)
    return _sprite(file, outlined(drawing, ICON_OUTLINE * zoom, ICON_SHADE * zoom))


def _count_badge(count):
    svg = f"""<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80">
      <circle cx="40" cy="40" r="36" fill="#E8503A" stroke="#3A2418" stroke-width="6"/>
      <path d="{text_path(str(count), 40, 59, 52)}" fill="#FFF"/>
    </svg>"""
    return atlas.Sprite(f"Tip_{count}", render_picture(svg), scale=0.8)


def _picture(file):
    outline = float(ElementTree.parse(file).getroot().get("data-outline", 0))
    if outline:
        return outlined(render_picture(file.read_text(), OVERSAMPLING), outline, shade=0)
    return render_picture(file.read_text())


def _save_picture(name, image):
    folder = ASSETS / "Picture"
    folder.mkdir(exist_ok=True)
    bleed(image).save(folder / f"{name}.png")


def _document_places(table):
    """Replaces the table that ends the README."""
    readme = HERE / "README.md"
    heading = table.partition("\n")[0]
    readme.write_text(readme.read_text().partition(heading)[0] + table)


def build():
    war_map = WarMap()
    _save_picture("WarMap", war_map.picture)
    _document_places(war_map.places())
    for file in (HERE / "pictures").glob("*.svg"):
        _save_picture(file.stem, _picture(file))

    sprites = [
        *map(_widget, (HERE / "kit").glob("*.svg")),
        *map(_icon, (HERE / "icons").glob("*.svg")),
        *map(_count_badge, range(1, 10)),
        *war_map.masks,
    ]
    atlas.write(sprites, ASSETS / "SpriteAtlas", "IconSpriteAtlas")
