"""Remakes assets/sounds and the sound table, assets/data/sounds.json."""

import json
import re
import subprocess
from pathlib import Path

import numpy as np

from levels import KINDS
from synth import RATE, fade, gain, loudness, reverberation, samples

ASSETS = Path(__file__).resolve().parents[2] / "assets"
KNEE, CEILING = 0.5, 0.8
VORBIS_QUALITY = 4


def _file_name(key):
    return re.sub(r"(?<=[a-z])(?=[A-Z])", "_", key).lower() + ".ogg"


def _in_a_room(signal):
    padded = np.pad(signal, (0, samples(0.5)))
    wet = padded + 0.12 * reverberation(padded, 0.45)
    last_heard = np.flatnonzero(np.abs(wet) > np.abs(wet).max() * gain(-50))[-1]
    return fade(wet[:last_heard], 0.0005, 0.02)


def _round_off_peaks(signal):
    excess = np.maximum(np.abs(signal) - KNEE, 0)
    return signal.clip(-KNEE, KNEE) + np.sign(signal) * (CEILING - KNEE) * np.tanh(excess / (CEILING - KNEE))


def _levelled(signal, kind):
    # Rounding off the peaks costs a little loudness, which the later passes win back.
    level = 1
    result = signal
    for _ in range(1 if kind.loops else 3):
        level *= gain(kind.loudness - loudness(result, kind.window))
        result = _round_off_peaks(signal * level)
    return result


def _encode(signal, target):
    subprocess.run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", str(signal.ndim), "-",
                    "-C", str(VORBIS_QUALITY), "--comment", "", target],
                   input=signal.astype(np.float32).tobytes(), check=True)


def build():
    for folder in ("sounds", "data"):
        (ASSETS / folder).mkdir(parents=True, exist_ok=True)
    entries = []
    for kind in KINDS:
        for key, make in kind.sounds.items():
            clip = f"sounds/{_file_name(key)}"
            _encode(_levelled(make() if kind.loops else _in_a_room(make()), kind), ASSETS / clip)
            entries.append("    " + json.dumps({"key": key, "clip": clip}))
    (ASSETS / "data" / "sounds.json").write_text('{\n  "sounds": [\n' + ",\n".join(entries) + "\n  ]\n}\n")


if __name__ == "__main__":
    build()
