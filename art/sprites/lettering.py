"""Text as outlines, so that a drawing does not depend on how the machine picks its fonts."""

from functools import cache

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

FONT = "/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf"


@cache
def _font():
    return TTFont(FONT)


def text_path(text, x, baseline, size):
    """SVG path data for one line of text centred on x."""
    glyphs, names = _font().getGlyphSet(), _font().getBestCmap()
    line = [glyphs[names[ord(character)]] for character in text]
    scale = size / _font()["head"].unitsPerEm
    left = x - scale * sum(glyph.width for glyph in line) / 2
    pen = SVGPathPen(glyphs)
    for glyph in line:
        glyph.draw(TransformPen(pen, (scale, 0, 0, -scale, left, baseline)))
        left += scale * glyph.width
    return pen.getCommands()
