"""The toy band. Pitched instruments take a frequency and the note's length in seconds."""

import numpy as np

from synth import chirp, clock, decay, fade, mix, noise, phase, struck


def marimba(frequency, seconds):
    return struck(frequency, seconds + 0.35, [(1, 1, 0.24), (2, 0.12, 0.12), (4, 0.4, 0.05), (9.9, 0.1, 0.015)])


def bell(frequency, seconds=0.3):
    return struck(frequency, seconds + 0.6, [(1, 1, 0.24), (2, 0.25, 0.16), (3, 0.1, 0.1), (5.4, 0.1, 0.04)])


def ukulele(frequency, seconds):
    modes = [(n, np.sin(n * 0.7) / n ** 1.15, 0.4 / n ** 0.8) for n in range(1, 13)]
    return struck(frequency, seconds + 0.04, modes)


def bass(frequency, seconds):
    modes = [(1, 1, 0.6), (2, 0.6, 0.3), (3, 0.35, 0.16), (4, 0.2, 0.1), (5, 0.12, 0.06), (6, 0.08, 0.04)]
    return struck(frequency, seconds * 0.92, modes)


def _blown(frequency, seconds, harmonics, attack):
    """A held note that scoops up to pitch and gains vibrato."""
    time = clock(seconds * 0.9 + 0.03)
    vibrato = 0.007 * np.sin(2 * np.pi * 5.6 * time) * np.clip(time / 0.15 - 1, 0, 1)
    angle = phase(frequency * (1 + vibrato - 0.025 * np.exp(-time / 0.018)))
    tone = sum(level * np.sin(n * angle) for n, level in enumerate(harmonics, 1))
    return fade(tone * (0.7 + 0.3 * np.exp(-time / 0.1)), attack, 0.05)


def whistle(frequency, seconds):
    return _blown(frequency, seconds, [1, 0.16, 0.08, 0.02], 0.02)


def toy_horn(frequency, seconds):
    return _blown(frequency, seconds, [1, 0.35, 0.42, 0.14, 0.16, 0.05, 0.05], 0.008)


def pad(frequency, seconds):
    angle = 2 * np.pi * frequency * clock(seconds + 0.2)
    tone = sum(np.sin(n * angle * detune + n) / n ** 1.7 for n in range(1, 6) for detune in (0.997, 1.003))
    return fade(tone, 0.15, 0.3)


def kick():
    return decay(np.sin(phase(52 + 120 * np.exp(-clock(0.25) / 0.022))), 0.075)


def snare():
    return mix((0, 1, decay(noise(0.2, 1200, 8000, 1), 0.045)), (0, 0.6, decay(chirp(0.12, 230, 170), 0.035)))


def clap(seed=2):
    burst = noise(0.16, 900, 3800, seed)
    return mix((0, 0.7, decay(burst, 0.005)), (0.009, 0.7, decay(burst, 0.005)), (0.018, 1, decay(burst, 0.035)))


def hat(ring=0.016):
    return decay(noise(ring * 6, 7000, 13000, 3), ring)


def shaker():
    return fade(decay(noise(0.1, 4500, 10000, 4), 0.028), 0.014)


def woodblock(frequency=950):
    return struck(frequency, 0.1, [(1, 1, 0.02), (2.4, 0.4, 0.009), (4.1, 0.2, 0.004)])


def cymbal():
    return decay(noise(1.6, 4000, 11000, 5), 0.36)
