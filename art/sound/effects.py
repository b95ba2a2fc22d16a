"""The one-shot effects."""

import numpy as np

from instruments import bell, clap, kick, marimba, toy_horn, woodblock
from synth import chirp, decay, hertz, mix, noise, run, struck, whoosh
from throat import Throat


def _tune(instrument, notes, interval):
    return run((instrument(hertz(note), interval) for note in notes.split()), interval)


def _clink(frequency):
    return struck(frequency, 0.25, [(1, 1, 0.05), (1.51, 0.6, 0.04), (2.32, 0.4, 0.025)])


def _scatter(sound, count, seconds, low, high):
    """`sound(frequency)` many times over, at random, dying away."""
    random = np.random.default_rng(count)
    return mix(*(((index + random.random()) * seconds / count, 1 - 0.8 * index / count, sound(random.uniform(low, high)))
                 for index in range(count)))


def _latch(frequency):
    return mix((0, 1, decay(noise(0.05, 1500, 6000), 0.008)),
               (0, 0.7, struck(frequency, 0.16, [(1, 1, 0.035), (2.7, 0.6, 0.025), (5.2, 0.4, 0.015)])))


def _splash():
    def droplet(frequency):
        return decay(chirp(0.07, frequency, frequency * 2), 0.025)

    return mix((0, 0.9, decay(chirp(0.14, 220, 700), 0.06)), (0.01, 0.7, decay(noise(0.5, 700, 5500), 0.11)),
               (0.08, 0.35, _scatter(droplet, 8, 0.35, 600, 1500)))


def button_click():
    return mix((0, 1, decay(chirp(0.09, 560, 900, 940), 0.028)), (0, 0.35, woodblock(1500)))


def pop():
    return mix((0, 1, decay(chirp(0.13, 260, 900, 1300), 0.04)), (0, 0.3, decay(noise(0.02, 800, 4000), 0.004)))


def purchase():
    return mix((0, 0.8, _latch(420)), (0.06, 0.7, _latch(600)), (0.13, 0.7, bell(hertz("G6"))),
               (0.13, 0.5, bell(hertz("C7"))), (0.2, 0.25, _scatter(_clink, 7, 0.35, 2600, 4200)))


def collect_cash():
    return mix((0, 0.5, _scatter(_clink, 9, 0.3, 2200, 3800)), (0.02, 0.5, _tune(marimba, "G5 D6 G6", 0.055)))


def reward():
    chord = mix(*((0, 0.3, toy_horn(hertz(note), 0.5)) for note in ("E5", "G5", "C6")))
    return mix((0, 0.7, _tune(marimba, "C5 G5 E5 A5", 0.08)), (0.34, 1, chord), (0.36, 0.25, _tune(bell, "C6 G6 C7 E7", 0.08)))


def box_break():
    return mix((0, 0.7, kick()), (0, 1, woodblock(290)), (0, 0.9, decay(noise(0.25, 400, 3500), 0.05)),
               (0.04, 0.6, _scatter(woodblock, 8, 0.3, 380, 1100)))


def lock():
    return mix((0, 0.3, whoosh(0.16, 900, 2400)), (0.11, 0.7, _latch(700)), (0.2, 1, _latch(330)), (0.2, 0.5, kick()),
               (0.27, 0.35, _tune(marimba, "G5 C6", 0.08)))


def locked():
    return mix((0, 0.5, run([_latch(300)] * 2, 0.07)), (0.04, 0.6, toy_horn(hertz("Bb3"), 0.12)),
               (0.2, 0.6, toy_horn(hertz("E3"), 0.26)))


def steal_success():
    return mix((0, 0.5, whoosh(0.2, 700, 3200)), (0.08, 0.7, _tune(marimba, "E5 G5 A5 Bb5 B5", 0.065)),
               (0.46, 0.5, bell(hertz("E6"))), (0.46, 0.3, toy_horn(hertz("E6"), 0.16)))


def fish_cast():
    return mix((0, 0.9, whoosh(0.3, 500, 2400, 900)), (0.2, 0.22, run([woodblock(2300)] * 13, 0.028)), (0.62, 0.7, _splash()))


def fish_pull():
    return mix((0, 0.55, run((woodblock(1300 + 60 * tick) for tick in range(10)), 0.036)), (0.02, 0.8, _splash()))


def cheer():
    random = np.random.default_rng(3)
    children = [(random.uniform(0, 0.16), 0.4,
                 Throat(random.uniform(330, 520), random.uniform(1.2, 1.45), 0.02, random.uniform(5, 8))
                 .sing("ieaaeei", random.uniform(0.85, 1.25), -3, 4, 5, 4, random.uniform(-3, 2))) for _ in range(10)]
    return mix(*children, (0.25, 0.6, _scatter(lambda seed: clap(int(seed)), 22, 1.2, 0, 1000)))


def bat_hit():
    bonk = struck(410, 0.3, [(1, 1, 0.06), (1.6, 0.6, 0.04), (2.9, 0.5, 0.02)])
    return mix((0, 0.9, bonk), (0, 0.6, kick()), (0, 0.9, decay(noise(0.06, 1000, 5000), 0.01)),
               (0.02, 0.4, decay(chirp(0.25, 620, 240), 0.09)))


def slap_hit():
    return mix((0, 1.4, decay(noise(0.2, 900, 5500, 6), 0.035)), (0, 0.7, decay(chirp(0.14, 420, 150), 0.045)))


EFFECTS = {
    "ButtonClick": button_click, "CashRegister": purchase, "cashregisterSound": collect_cash, "Reward": reward,
    "Pop": pop, "Box": box_break, "Lock": lock, "Locked": locked, "StealSuccess": steal_success,
    "fishcast": fish_cast, "fishpull": fish_pull, "kidshappy": cheer, "base_ball_hit": bat_hit, "slap_hit": slap_hit,
}
