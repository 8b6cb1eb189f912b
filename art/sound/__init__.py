"""The music and the sound effects, all synthesised: `score` is the tune, `effects` the rest."""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from .effects import EFFECTS
from .music import perform
from .synth import RATE, band

MUSIC = Path(__file__).resolve().parents[2] / "assets" / "Music"

# The game plays the music at 0.3 of its level, so the file itself is loud.
MUSIC_PEAK = -2.5
SILENCE = 0.002
ENCODER = ("lame", "--quiet", "-V", "3", "--noreplaygain")


def _write_wav(file, frames, peak_decibels):
    scaled = frames * 10 ** (peak_decibels / 20) / np.abs(frames).max()
    with wave.open(str(file), "wb") as output:
        output.setparams((frames.ndim, 2, RATE, 0, "NONE", ""))
        output.writeframes(np.round(scaled * 32767).astype("<i2").tobytes())


def _tidied(sound):
    """Without the offset and the silent tail, which would only hold a voice of the mixer."""
    sound = band(sound, 35, 12000)
    audible = np.flatnonzero(np.abs(sound) > SILENCE * np.abs(sound).max())
    sound = sound[: audible[-1]]
    return sound * np.minimum(np.arange(len(sound))[::-1] / 200, 1)


def build():
    for folder in ("Sound", "BGM"):
        (MUSIC / folder).mkdir(parents=True, exist_ok=True)
    for name, (make, peak) in EFFECTS.items():
        _write_wav(MUSIC / "Sound" / f"{name}.wav", _tidied(make()), peak)

    # Writing to a file, the encoder notes how much padding it added; decoders drop it, and the loop has no gap.
    with tempfile.NamedTemporaryFile(suffix=".wav") as recording:
        _write_wav(recording.name, perform(), MUSIC_PEAK)
        subprocess.run([*ENCODER, recording.name, MUSIC / "BGM" / "BGM.mp3"], check=True)
