"""A tiny singing voice: harmonics shaped by moving vowel resonances."""

from typing import NamedTuple

import numpy as np

from synth import clock, decay, fade, glide, mix, noise, phase

# The first three resonances in hertz; "m" is a hum.
VOWELS = {"a": (800, 1250, 2700), "e": (560, 1900, 2600), "i": (310, 2350, 3050), "o": (500, 860, 2600),
          "u": (330, 760, 2400), "m": (260, 1100, 2300), "l": (360, 1200, 2900)}
RESONANCE_LEVELS = (1, 0.7, 0.35)
# The noise that opens a syllable: length, band and level.
CONSONANTS = {"p": (0.025, 400, 1800, 0.6), "t": (0.035, 3000, 7000, 0.5), "k": (0.035, 1500, 3200, 0.6),
              "s": (0.09, 4500, 9000, 0.35), "j": (0.06, 2000, 4500, 0.35), "h": (0.07, 800, 2800, 0.2)}


class Throat(NamedTuple):
    pitch: float
    smallness: float = 1.3  # scales the resonances: 1 is a grown-up
    vibrato: float = 0.015
    vibrato_rate: float = 7
    growl: float = 0

    def sing(self, letters, seconds, *semitones):
        """One syllable, an optional consonant then vowels, gliding through `semitones` above the pitch."""
        if letters[0] in CONSONANTS:
            length, low, high, level = CONSONANTS[letters[0]]
            return mix((0, level, decay(noise(length, low, high), length / 2)),
                       (length * 0.6, 1, self.sing(letters[1:], seconds, *semitones)))
        time = clock(seconds)
        pitch = glide(seconds, *(self.pitch * 2 ** (step / 12) for step in semitones))
        pitch *= 1 + self.vibrato * np.sin(2 * np.pi * self.vibrato_rate * time)
        resonances = [glide(seconds, *track) * self.smallness for track in zip(*(VOWELS[v] for v in letters))]
        angle = phase(pitch)
        voice = np.zeros(len(time))
        for n in range(1, int(7000 / pitch.max())):
            strength = sum(level / (1 + ((n * pitch - centre) / (70 + 0.06 * centre)) ** 2)
                           for centre, level in zip(resonances, RESONANCE_LEVELS))
            voice += (strength + 0.15 * (n == 1)) / n ** 0.5 * np.sin(n * angle + 0.4 * n * n)
        voice *= 1 + self.growl * np.sin(2 * np.pi * 34 * time)
        return fade(voice / voice.std() * 0.35, 0.014, seconds * 0.35)

    def say(self, *syllables):
        return np.concatenate([self.sing(*syllable) for syllable in syllables])
