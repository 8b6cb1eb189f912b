"""The synthesiser's building blocks. A sound is a one-dimensional array of samples; times are seconds."""

import numpy as np
from scipy import signal

RATE = 44100

_SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def hertz(note):
    """The pitch of a note such as "A4", "F#3" or "Bb5"."""
    semitones = _SEMITONES_FROM_A[note[0]] + _ACCIDENTALS[note[1:-1]] + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** (semitones / 12)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def curve(seconds, *points):
    """Straight lines through (fraction of the length, value) points."""
    return np.interp(clock(seconds) / seconds, *zip(*points))


def decay(seconds, lifetime, attack=0.002):
    """The envelope of something struck: it falls to 1/e every `lifetime`, and ends at exactly zero."""
    time = clock(seconds)
    return np.minimum(time / attack, 1) * np.exp(-time / lifetime) * curve(seconds, (0, 1), (0.8, 1), (1, 0))


def sustain(seconds, attack, release):
    """The envelope of something blown."""
    time = clock(seconds)
    return np.sin(np.minimum(np.minimum(time / attack, (seconds - time) / release), 1) * np.pi / 2) ** 2


def glide(seconds, start, end, lifetime):
    """A pitch that slides from `start` and settles on `end`."""
    return end + (start - end) * np.exp(-clock(seconds) / lifetime)


def vibrato(seconds, depth, speed=5.2):
    """A factor for a pitch; it sets in gradually, as a player's does."""
    time = clock(seconds)
    return 1 + depth * np.minimum(time / 0.5, 1) * np.sin(2 * np.pi * speed * time)


def tone(pitch, harmonics=(1,)):
    """Follows a pitch given for each sample. A harmonic's strength is a number or an envelope."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(strength * np.sin(number * phase) for number, strength in enumerate(harmonics, 1))


def ring(seconds, pitch, modes):
    """A struck body. Each mode is (multiple of the pitch, strength, lifetime)."""
    phase = 2 * np.pi * pitch * clock(seconds)
    return sum(strength * np.sin(multiple * phase) * decay(seconds, lifetime) for multiple, strength, lifetime in modes)


def band(sound, low, high):
    return signal.sosfilt(signal.butter(2, (low, high), "bandpass", fs=RATE, output="sos"), sound)


def noise(seconds, low, high, seed=0):
    """Noise between two frequencies, about as loud as a sine wave of height 1."""
    hiss = band(np.random.default_rng(seed).standard_normal(samples(seconds)), low, high)
    return 0.7 * hiss / hiss.std()


def whoosh(pitch, width):
    """A band of noise that follows a pitch."""
    return tone(pitch) * noise(len(pitch) / RATE, 10, width)


def mix(*layers):
    """Adds sounds up. A layer is a sound, or (start, sound)."""
    timed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros(max(samples(start) + len(sound) for start, sound in timed))
    for start, sound in timed:
        total[samples(start) : samples(start) + len(sound)] += sound
    return total


def echoes(seconds, seed=0):
    """How a wooden hall answers a click. Convolving with it leaves the loudness about the same."""
    tail = noise(seconds, 180, 3600, seed) * decay(seconds, seconds / 6, attack=0.025)
    return tail / np.linalg.norm(tail)


def reverberate(sound, amount, seconds=0.5):
    return mix(sound, amount * signal.fftconvolve(sound, echoes(seconds)))
