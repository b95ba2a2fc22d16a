"""Decodes every shipped sound and fails on silence, clipping, uneven loudness, or a click at an end or a seam."""

import json
import subprocess
import sys

import numpy as np

from build import ASSETS
from levels import KINDS
from synth import RATE, loudness, samples

MAX_PEAK = 0.97
MAX_SEAM_STEP = 0.025
LOUDNESS_TOLERANCE = 1.5
MIN_LOOP_SECONDS = 30


def decode(clip):
    raw = subprocess.run(["sox", "-V1", ASSETS / clip, "-t", "f32", "-r", str(RATE), "-c", "2", "-"],
                         check=True, capture_output=True).stdout
    return np.frombuffer(raw, np.float32).reshape(-1, 2).astype(float)


def loop_faults(sound):
    if len(sound) < samples(MIN_LOOP_SECONDS):
        yield "too short"
    reach = samples(0.005)
    steps = np.abs(np.diff(np.concatenate([sound[-reach:], sound[:reach]]), axis=0)).max(axis=1)
    if steps[reach - 1] > min(MAX_SEAM_STEP, 1.5 * np.delete(steps, reach - 1).max()):
        yield "clicks at the seam"
    block = samples(0.25)
    if sound[len(sound) % block:].reshape(-1, 2 * block).std(axis=1).min() < 0.003:
        yield "drops out"


def one_shot_faults(sound):
    if np.abs(sound[[0, -1]]).max() > 0.06:
        yield "clicks at an end"
    if np.abs(sound[:samples(0.1)]).max() < 0.01:
        yield "starts late"


def main():
    table = json.loads((ASSETS / "data" / "sounds.json").read_text())
    clips = {entry["key"]: entry["clip"] for entry in table["sounds"]}
    failed = False
    for kind in KINDS:
        for key in kind.sounds:
            sound = decode(clips[key])
            level, peak = loudness(sound, kind.window), np.abs(sound).max()
            faults = list(loop_faults(sound) if kind.loops else one_shot_faults(sound))
            if peak > MAX_PEAK:
                faults.append("clips")
            if abs(level - kind.loudness) > LOUDNESS_TOLERANCE:
                faults.append("too quiet" if level < kind.loudness else "too loud")
            print(f"{key:18} {len(sound) / RATE:6.2f} s {level:6.1f} dB  peak {peak:.2f}  {', '.join(faults) or 'ok'}")
            failed |= bool(faults)
    return int(failed)


if __name__ == "__main__":
    sys.exit(main())
