"""The camp's tune: an unhurried, swung march in D dorian, with a gentler second section in F.

Time is counted in eighth notes, eight to the bar. "A4:3" holds A4 for three of them and "-:2" rests for two. Chords are
written the same way. In a drum pattern "X" is a strong stroke, "x" a light one and "." none.
"""

from dataclasses import dataclass

BEATS_PER_MINUTE = 100
SWING = 0.62  # The share of a beat that its first eighth takes.

# The tuba's root and fifth, then the three notes that are strummed or picked.
CHORDS = {
    "Dm": "D2 A2 A3 D4 F4",
    "F": "F2 C3 A3 C4 F4",
    "G": "G2 D3 B3 D4 G4",
    "Gm": "G2 D3 Bb3 D4 G4",
    "Am": "A2 E2 A3 C4 E4",
    "Bb": "Bb2 F2 Bb3 D4 F4",
    "C": "C3 G2 G3 C4 E4",
}

MARCH_CHORDS = "Dm:8 | G:4 Dm:4 | F:8 | C:8 | Dm:8 | F:4 G:4 | F:4 C:4 | Dm:8"
MARCH = """
    D4:2 D4:1 F4:1 A4:3 A4:1 | B4:2 A4:1 G4:1 A4:3 -:1 | F4:2 F4:1 G4:1 A4:2 F4:2 | G4:2 E4:1 D4:1 C4:3 -:1
    D4:2 D4:1 F4:1 A4:3 A4:1 | C5:2 A4:1 C5:1 D5:3 C5:1 | A4:2 F4:1 A4:1 G4:2 E4:2 | D4:6 -:2"""
MARCH_BELOW = """
    A3:4 F4:4 | D4:4 F4:3 -:1 | C4:4 F4:2 C4:2 | E4:2 C4:2 G3:3 -:1
    A3:4 F4:4 | F4:4 G4:4     | F4:2 C4:2 E4:2 C4:2 | A3:6 -:2"""
MARCH_ANSWER = """
    -:8 | -:5 D5:1 F5:1 G5:1 | A5:4 -:4   | -:4 G5:1 A5:1 G5:1 E5:1
    D5:4 -:4 | A5:4 B5:4     | C6:2 A5:2 G5:2 E5:2 | F5:1 E5:1 D5:4 -:2"""

MEADOW_CHORDS = "F:8 | C:8 | Bb:8 | F:8 | Gm:8 | Dm:8 | Bb:8 | C:4 Am:4"
MEADOW = """
    A5:3 G5:1 F5:2 C5:2  | E5:2 G5:2 G5:4 | F5:3 D5:1 Bb4:2 D5:2     | C5:6 -:1 C5:1
    D5:2 G5:2 Bb5:3 A5:1 | A5:2 F5:2 D5:4 | D5:1 F5:1 Bb5:2 A5:2 F5:2 | G5:4 E5:3 -:1"""
MEADOW_BELOW = "A3:8 | G3:8 | F3:4 Bb3:4 | A3:7 -:1 | Bb3:8 | A3:8 | Bb3:4 D4:4 | E4:4 C4:3 -:1"

MUSTER_CHORDS = "Dm:8 | Dm:8 | Bb:8 | C:4 Am:4"
MUSTER = "-:3 A3:1 D4:4 | -:8 | -:3 D4:1 F4:4 | -:8"

STROLL = {"war drum": "X...x..x", "woodblock": "..x...x.", "shaker": "Xx.xXx.x"}
STRIDE = {"war drum": "X..xX...", "low drum": "..X...Xx", "woodblock": "..x..x.x", "shaker": "XxXxXxXx"}
HUSH = {"war drum": "x.......", "high drum": "...x..x.", "shaker": "..Xx..Xx"}
RALLY = {"war drum": "X..xX...", "low drum": "..X..x..", "high drum": ".x....Xx", "woodblock": "x.x.x.xx"}
TURNAROUND = {"war drum": "X...X...", "high drum": "..XxXx..", "low drum": ".....xXX"}


@dataclass(frozen=True)
class Section:
    """`melodies` are keyed by player; `picked` swaps the lute's off-beat strums for a rolling marimba."""

    chords: str
    melodies: dict[str, str]
    drums: dict[str, str]
    picked: bool = False


# Every section's last bar has TURNAROUND on the drums.
SECTIONS = (
    Section(MARCH_CHORDS, {"first horn": MARCH}, STROLL),
    Section(MARCH_CHORDS, {"first horn": MARCH, "second horn": MARCH_BELOW}, STRIDE),
    Section(MEADOW_CHORDS, {"pipe": MEADOW, "second horn": MEADOW_BELOW}, HUSH, picked=True),
    Section(MUSTER_CHORDS, {"first horn": MUSTER}, RALLY, picked=True),
    Section(MARCH_CHORDS, {"first horn": MARCH, "second horn": MARCH_BELOW, "pipe": MARCH_ANSWER}, STRIDE),
    Section(MEADOW_CHORDS, {"marimba": MEADOW}, STROLL),
)
