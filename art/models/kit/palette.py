"""The colours of the camp, as sRGB tuples from 0 to 1."""


def rgb(code):
    """The colour written as 0xRRGGBB."""
    return tuple((code >> shift & 0xFF) / 255 for shift in (16, 8, 0))


def mix(first, second, share=0.5):
    """`first` with `share` of `second` stirred in."""
    return tuple(a + (b - a) * share for a, b in zip(first, second))


def shade(colour, factor):
    """The colour darkened (below 1) or brightened (above 1)."""
    return tuple(min(1.0, channel * factor) for channel in colour)


GRASS = rgb(0x9CCF62)
ROAD = rgb(0xDDB57A)
SAND = rgb(0xF3DFA6)
EARTH = rgb(0xC99560)
SEA_SHALLOW = rgb(0x7ADBE6)
SEA = rgb(0x43BCDD)
SEA_DEEP = rgb(0x2C9FD0)
PINE = rgb(0x379164)
LEAF = rgb(0x6DB548)
WOOD = rgb(0xA9703F)
WOOD_DARK = rgb(0x6E4426)
WOOD_CUT = rgb(0xF0CE94)
LEATHER = rgb(0x7D4B2B)
ROPE = rgb(0xD9B777)
STRAW = rgb(0xEEC75A)
STONE = rgb(0xA7ADBB)
STONE_DARK = rgb(0x767D90)
IRON = rgb(0x7F8CA3)
STEEL = rgb(0xD5DEEA)
BONE = rgb(0xF6EDD5)
BANNER = rgb(0xD8432F)
GOLD = rgb(0xFFC933)
FLAME = rgb(0xFF8A24)
FLAME_CORE = rgb(0xFFE169)
SKIN = rgb(0x4FA83D)
INK = rgb(0x3A2418)
PARCHMENT = rgb(0xFBF1DA)
WHITE = rgb(0xFFFFFF)
BLUE = rgb(0x2F6FDB)
PURPLE = rgb(0x8A4FD0)
