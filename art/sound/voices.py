"""Each gizmit sings a babble of its own name over a noise that suits it; an announcer speaks for the base."""

import subprocess

import numpy as np

from instruments import bell, marimba, toy_horn, whistle, woodblock
from synth import RATE, chirp, decay, fade, hertz, mix, noise, run, whoosh
from throat import Throat


def _bubbles(frequencies, interval):
    return run((decay(chirp(0.09, frequency, frequency * 2.4), 0.035) for frequency in frequencies), interval)


def zestling():
    words = Throat(520, 1.45).say(("se", 0.13, 0, 4), ("tli", 0.1, 2, 5), ("lii", 0.24, 7, 12, 11))
    return mix((0, 1, words), (0.42, 0.2, bell(hertz("C7"), 0)))


def puddlepip():
    words = Throat(440, 1.35, 0.05, 17).say(("pua", 0.11, 2, 0), ("lu", 0.12, 0, -3), ("pi", 0.1, 10, 15))
    return mix((0, 0.7, _bubbles((420, 600), 0.07)), (0.15, 1, words), (0.56, 0.6, _bubbles((900,), 0)))


def toastle():
    words = Throat(310, 1.2).say(("tou", 0.22, 3, 7, 5), ("sol", 0.24, 2, 0, 4))
    return mix((0, 0.5, woodblock(500)), (0.03, 0.35, bell(hertz("A6"))), (0.17, 1, words))


def mossbun():
    words = Throat(370, 1.25, 0.01).say(("mmoo", 0.26, 0, 2, 5), ("pumm", 0.36, 7, 3, 0, 2))
    return mix((0, 0.12, whoosh(0.25, 3000, 5000)), (0.06, 1, words))


def capwick():
    words = Throat(470, 1.4).say(("ka", 0.1, 7, 5), ("ka", 0.08, 7, 5), ("uui", 0.2, -2, 0, 10))
    return mix((0, 0.5, decay(noise(0.2, 1800, 6000), 0.05)), (0.12, 1, words))


def cactoodle():
    words = Throat(350, 1.25, 0.03).say(("ka", 0.1, 0, 0), ("tu", 0.12, 9, 9), ("lu", 0.09, 4, 4), ("lu", 0.09, 9, 9),
                                        ("luu", 0.26, 12, 12, 7))
    return mix((0, 1, words), (0, 0.25, run([decay(noise(0.07, 4000, 9000), 0.02)] * 7, 0.1)))


def jellamp():
    words = Throat(400, 1.3, 0.11, 11).say(("je", 0.2, 5, 7), ("laaam", 0.5, 0, 5, 9))
    return mix((0, 1, words), (0.17, 0.3, words), (0.3, 0.15, run(map(bell, (1568, 2093)), 0.12)))


def teapuff():
    words = Throat(490, 1.35).say(("tii", 0.22, 7, 9), ("pau", 0.16, 2, -3))
    kettle = fade(chirp(0.4, 1300, 1900, 2050, 2000), 0.08, 0.12)
    return mix((0, 1, words), (0.38, 0.25, decay(noise(0.4, 1500, 6000), 0.14)), (0.44, 0.3, kettle))


def boltbeak():
    words = Throat(590, 1.4, 0, growl=0.8).say(("pol", 0.12, 0, 0), ("pi", 0.12, 7, 7))
    tweet = fade(chirp(0.08, 1800, 3000, 2300), 0.01, 0.03)
    return mix((0, 0.5, run([woodblock(1700)] * 5, 0.04)), (0.22, 1, words), (0.52, 0.4, run([tweet] * 2, 0.11)))


def moonwhal():
    words = Throat(260, 1.1, 0.02, 5).say(("muuu", 0.42, 0, 3, 12), ("uaal", 0.55, 12, 14, 9, 7))
    stars = run((bell(hertz(note)) for note in ("G6", "C7", "D7", "G7")), 0.13)
    return mix((0, 1, words), (0.24, 0.25, words), (0.45, 0.14, stars))


def emberoo():
    words = Throat(390, 1.25, growl=0.35).say(("hem", 0.11, 0, 2), ("pe", 0.09, 4, 4), ("luuu", 0.38, 2, 14, 12, 10))
    return mix((0, 0.5, whoosh(0.35, 300, 1400)), (0.16, 1, words), (0.6, 0.25, whoosh(0.35, 1600, 500)))


def regalump():
    fanfare = mix((0, 1, toy_horn(hertz("G4"), 0.08)), (0.1, 1, toy_horn(hertz("G4"), 0.08)),
                  (0.2, 1, toy_horn(hertz("C5"), 0.24)), (0.2, 0.6, toy_horn(hertz("E5"), 0.24)))
    words = Throat(165, 0.98, 0.025).say(("hle", 0.14, 5, 7), ("ka", 0.14, 4, 2), ("laomm", 0.36, 7, 0, -3))
    return mix((0, 0.3, fanfare), (0.42, 1, words))


def base_unlocked():
    wave = subprocess.run(["espeak-ng", "-v", "en-us+f3", "-s", "145", "-p", "68", "--stdout", "Base unlocked!"],
                          check=True, capture_output=True).stdout
    raw = subprocess.run(["sox", "-V1", "-t", "wav", "-", "-t", "f32", "-r", str(RATE), "-", "gain", "-6", "pitch", "150"],
                         input=wave, check=True, capture_output=True).stdout
    words = np.frombuffer(raw, np.float32)
    chime = run((mix((0, 1, marimba(hertz(note), 0.1)), (0, 0.4, whistle(hertz(note), 0.14))) for note in ("A5", "E5")), 0.15)
    return mix((0, 0.3, chime), (0.34, 1 / np.abs(words).max(), words))


VOICES = {voice.__name__.title().replace("_", ""): voice
          for voice in (zestling, puddlepip, toastle, mossbun, capwick, cactoodle, jellamp, teapuff, boltbeak,
                        moonwhal, emberoo, regalump, base_unlocked)}
