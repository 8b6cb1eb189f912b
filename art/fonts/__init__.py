"""Cuts the shipped fonts down to the characters that the game's texts use."""

import json
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

ASSETS = Path(__file__).resolve().parents[2] / "assets"
INSTALLED_FONTS = Path("/usr/share/fonts/opentype")

FONT_NAMES = ("Default", "Utility Pro", "GenJyuuGothic-P-Bold", "FZHei")
PRINTABLE_ASCII = {chr(code) for code in range(0x20, 0x7F)}


@dataclass(frozen=True)
class Face:
    """The installed font that draws one language, and the file its subset is shipped as."""

    language: str
    file: str
    source: str
    index_in_collection: int = -1


FACES = (
    Face("EN", "English.otf", "mplus/Mplus2-ExtraBold.otf"),
    Face("ZH_TW", "TraditionalChinese.otf", "noto/NotoSansCJK-Bold.ttc", 3),
    Face("ZH_CH", "SimplifiedChinese.otf", "noto/NotoSansCJK-Bold.ttc", 2),
    Face("JP", "Japanese.otf", "mplus/Mplus2-ExtraBold.otf"),
)


def characters_of(language):
    """Every character that the language's texts hold, and ASCII for numbers and times."""
    rows = json.loads((ASSETS / "Table" / "LocalizationTable.json").read_text(encoding="utf-8"))
    used = {character for row in rows.values() for character in row[language]}
    return PRINTABLE_ASCII | (used - {"\n"})


def write_subset(face):
    # Keeping the source's timestamp makes the file the same on every run.
    font = TTFont(INSTALLED_FONTS / face.source, fontNumber=face.index_in_collection, recalcTimestamp=False)
    characters = characters_of(face.language)
    available = font.getBestCmap()
    missing = sorted(character for character in characters if ord(character) not in available)
    if missing:
        raise ValueError(f"{face.source} lacks characters of the {face.language} texts: {' '.join(missing)}")

    subsetter = subset.Subsetter(subset.Options(layout_features=["kern"], hinting=False, name_IDs=["*"]))
    subsetter.populate(unicodes=map(ord, characters))
    subsetter.subset(font)
    font.save(ASSETS / "Font" / face.file)


def build():
    with ProcessPoolExecutor(len(FACES)) as pool:
        list(pool.map(write_subset, FACES))
    files = {face.language: face.file for face in FACES}
    addresses = {name: files for name in FONT_NAMES}
    (ASSETS / "Font" / "Fonts.json").write_text(json.dumps(addresses, indent=2) + "\n")
