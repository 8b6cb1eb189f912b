"""Performs the score as one seamless stereo loop."""

import random

import numpy as np

from . import instruments, score
from .synth import echoes, hertz, samples

BAR = 8
HALF_BAR = 4
REVERB = 0.26

# Instrument, volume, and place from -1 (left) to 1 (right).
PLAYERS = {
    "first horn": (instruments.horn, 0.62, -0.15),
    "second horn": (instruments.horn, 0.28, 0.35),
    "pipe": (instruments.pipe, 0.28, 0.2),
    "marimba": (instruments.marimba, 0.55, -0.1),
    "rolling marimba": (instruments.marimba, 0.2, -0.45),
    "lute": (instruments.lute, 0.17, 0.5),
    "tuba": (instruments.tuba, 0.42, 0),
}
DRUMS = {
    "war drum": (instruments.drum(66, 0.55), 0.6, 0),
    "low drum": (instruments.drum(110, 0.3), 0.33, -0.3),
    "high drum": (instruments.drum(165, 0.22), 0.27, 0.3),
    "woodblock": (instruments.woodblock(880), 0.2, -0.5),
    "shaker": (instruments.shaker(), 0.06, 0.55),
}
STROKES = {"X": 1, "x": 0.6}


def _read(line):
    """Yields the name, start and length of each note, rest or chord."""
    start = 0
    for word in line.replace("|", " ").split():
        name, length = word.split(":")
        yield name, start, int(length)
        start += int(length)


def _length(line):
    return sum(length for _, _, length in _read(line))


def _seconds(eighths):
    beat, is_off_beat = divmod(eighths, 2)
    return (beat + is_off_beat * score.SWING) * 60 / score.BEATS_PER_MINUTE


class _Loop:
    """A recording whose end joins its start: what rings past the end is heard at the beginning."""

    def __init__(self, eighths):
        self._channels = np.zeros((2, samples(_seconds(eighths))))
        self._touch = random.Random(1)

    def add(self, sound, start, volume, place):
        # No two strokes of a living player are quite alike.
        start += self._touch.uniform(0, 0.008)
        volume *= self._touch.uniform(0.88, 1)
        angle = (place + 1) * np.pi / 4
        span = (samples(start) + np.arange(len(sound))) % self._channels.shape[1]
        self._channels[:, span] += np.outer((np.cos(angle), np.sin(angle)), volume * sound)

    def play(self, player, note, start, length, delay=0):
        instrument, volume, place = PLAYERS[player]
        held = _seconds(start + length) - _seconds(start)
        self.add(instrument(hertz(note), held - 0.04), _seconds(start) + delay, volume, place)

    def in_hall(self):
        """Frames of (left, right). Multiplying spectra wraps the echoes round the seam too."""
        count = self._channels.shape[1]
        hall = np.fft.rfft([echoes(1.6, seed) for seed in (1, 2)], count)
        return np.fft.irfft(np.fft.rfft(self._channels) * (1 + REVERB * hall), count).T


def _accompany(loop, section, origin):
    for chord, start, length in _read(section.chords):
        root, fifth, *upper = score.CHORDS[chord].split()
        for half, bass in zip(range(0, length, HALF_BAR), (root, fifth)):
            now = origin + start + half
            loop.play("tuba", bass, now, 2)
            if section.picked:
                for step, index in enumerate((0, 1, 2, 1)):
                    loop.play("rolling marimba", upper[index], now + step, 1)
            else:
                for string, note in enumerate(upper):
                    loop.play("lute", note, now + 2, 1, delay=0.012 * string)


def _beat_drums(loop, section, origin):
    bars = _length(section.chords) // BAR
    for bar, patterns in enumerate([section.drums] * (bars - 1) + [score.TURNAROUND]):
        for name, pattern in patterns.items():
            sound, volume, place = DRUMS[name]
            for step, stroke in enumerate(pattern):
                if stroke in STROKES:
                    loop.add(sound, _seconds(origin + bar * BAR + step), volume * STROKES[stroke], place)


def _play_melodies(loop, section, origin):
    for player, melody in section.melodies.items():
        if _length(melody) != _length(section.chords):
            raise ValueError(f"the {player}'s line is not as long as its section: {melody}")
        for note, start, length in _read(melody):
            if note != "-":
                loop.play(player, note, origin + start, length)


def perform():
    loop = _Loop(sum(_length(section.chords) for section in score.SECTIONS))
    origin = 0
    for section in score.SECTIONS:
        _play_melodies(loop, section, origin)
        _accompany(loop, section, origin)
        _beat_drums(loop, section, origin)
        origin += _length(section.chords)
    return loop.in_hall()
