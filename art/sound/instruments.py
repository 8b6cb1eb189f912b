"""The war band. A pitched instrument takes a pitch in hertz and the length of the note."""

import numpy as np

from .synth import clock, decay, glide, mix, noise, ring, sustain, tone, vibrato


def _brass(pitch, seconds, brightness):
    """Lips scoop up to the note, and the harder they blow the more harmonics sound."""
    seconds += 0.06
    breath = sustain(seconds, 0.04, 0.09) * (0.78 + 0.22 * np.exp(-clock(seconds) / 0.18))
    harmonics = [
        np.exp(-index * pitch / (brightness * (0.15 + breath**2))) / (1 + 0.3 * index) for index in range(14)
    ]
    return 0.6 * breath * tone(glide(seconds, 0.97 * pitch, pitch, 0.022) * vibrato(seconds, 0.004), harmonics)


def horn(pitch, seconds):
    return _brass(pitch, seconds, brightness=900)


def tuba(pitch, seconds):
    return _brass(pitch, seconds, brightness=380)


def pipe(pitch, seconds):
    seconds += 0.05
    air = noise(seconds, pitch, 4 * pitch) * (0.02 + 0.1 * decay(seconds, 0.04))
    return sustain(seconds, 0.045, 0.1) * (0.8 * tone(pitch * vibrato(seconds, 0.007), (1, 0.16, 0.12, 0.02)) + air)


def lute(pitch, seconds):
    modes = [(number, np.sin(0.7 * number) / number**1.3, 0.3 / number**0.7) for number in range(1, 11)]
    return ring(seconds + 0.2, pitch, modes)


def marimba(pitch, seconds):
    return ring(seconds + 0.3, pitch, ((1, 1, 0.16), (4, 0.3, 0.04), (9.2, 0.06, 0.012)))


def bell(pitch, seconds):
    modes = ((1, 1, seconds / 4), (2, 0.25, seconds / 7), (2.76, 0.14, seconds / 12), (5.4, 0.04, 0.015))
    return ring(seconds, pitch, modes)


def thump(pitch, seconds):
    """Something heavy landing. The overtones keep it audible on a small speaker."""
    harmonics = (1, 0.4 * decay(seconds, seconds / 7), 0.2 * decay(seconds, 0.03))
    return tone(glide(seconds, 2.2 * pitch, pitch, 0.018), harmonics) * decay(seconds, seconds / 4.5)


def burst(seconds, low, high, seed=0):
    """The noise of an impact."""
    return noise(seconds, low, high, seed) * decay(seconds, seconds / 5, attack=0.001)


def drum(pitch, seconds):
    rim_modes = ring(seconds, pitch, ((1.59, 0.25, seconds / 8), (2.3, 0.18, seconds / 10), (3.6, 0.1, 0.02)))
    return mix(thump(pitch, seconds), rim_modes, 0.22 * burst(0.06, 300, 2200))


def woodblock(pitch):
    modes = ((1, 1, 0.022), (1.58, 0.45, 0.014), (2.7, 0.25, 0.008))
    return mix(ring(0.12, pitch, modes), 0.2 * burst(0.015, 1200, 4500))


def shaker():
    return noise(0.09, 4500, 9000) * decay(0.09, 0.02, attack=0.012)
