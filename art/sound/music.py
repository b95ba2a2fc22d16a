"""The two music loops.

A bar is eight steps. In a melody, "-" holds the note before it and "." rests; bars are parted by "|".
"""

from typing import Callable, NamedTuple

import numpy as np

import instruments as band
from synth import gain, hertz, loudness, reverberation, samples

STEPS = 8
# Bass root, then the voicing.
CHORDS = {
    "C": "C2 G3 C4 E4 G4", "C7": "C2 G3 Bb3 E4 G4", "Dm": "D2 A3 D4 F4 A4", "F": "F2 A3 C4 F4 A4",
    "Gm": "G2 Bb3 D4 G4 Bb4", "Am": "A2 A3 C4 E4 A4", "Bb": "Bb1 Bb3 D4 F4 Bb4", "D": "D2 A3 D4 F#4 A4",
    "Em": "E2 G3 B3 E4 G4", "G": "G2 G3 B3 D4 G4", "A": "A1 A3 C#4 E4 A4", "Bm": "B1 B3 D4 F#4 B4",
    "F#m": "F#2 A3 C#4 F#4 A4",
}
BASS_INTERVALS = {"1": 0, "5": 7, "8": 12}
# Each stem's level in dB, place from left (-1) to right (1), and share sent to the room.
STEMS = {"lead": (0, 0, 0.24), "double": (-11, 0.45, 0.4), "chords": (-6, -0.4, 0.18), "pad": (-13, 0.2, 0.4),
         "arpeggio": (-13, 0.6, 0.35), "bass": (-3, 0, 0), "drums": (-5, 0, 0.07), "ticks": (-16, 0.35, 0.1)}
# Each drum's stem, level and sound.
DRUMS = {"kick": ("drums", 1, band.kick()), "snare": ("drums", 0.75, band.snare()),
         "clap": ("drums", 0.75, band.clap()), "block": ("drums", 0.22, band.woodblock()),
         "hat": ("ticks", 1, band.hat()), "open_hat": ("ticks", 0.7, band.hat(0.06)),
         "shaker": ("ticks", 1, band.shaker())}


class Groove(NamedTuple):
    bass: str
    strum: str
    drums: dict  # sixteen half steps a bar: "x" is a hit and "o" a soft one


class Section(NamedTuple):
    chords: str
    melody: str
    groove: Groove
    lead: Callable
    full: bool = False  # adds bells over the tune, a pad and an arpeggio


class Song(NamedTuple):
    tempo: int
    swing: float
    sections: list


def _notes(pattern):
    """Yields (step, length in steps, name)."""
    tokens = pattern.replace("|", " ").split()
    if len(tokens) != STEPS * (pattern.count("|") + 1):
        raise ValueError(f"a bar is not {STEPS} steps long: {pattern}")
    for step, token in enumerate(tokens):
        if token not in "-.":
            length = 1
            while tokens[step + length:step + length + 1] == ["-"]:
                length += 1
            yield step, length, token


class _Tape:
    """A loop with one track a stem. Notes that ring past its end wrap round to its start."""

    def __init__(self, song):
        self.step_seconds = 30 / song.tempo
        self._swing = song.swing
        steps = STEPS * sum(len(section.chords.split()) for section in song.sections)
        self._frames = samples(steps * self.step_seconds)
        self._stems = {name: np.zeros(self._frames) for name in STEMS}
        self._random = np.random.default_rng(song.tempo)

    def add(self, stem, step, signal, level=1, delay=0):
        swung = step + self._swing * (1 - abs(step % 2 - 1))
        frames = samples(swung * self.step_seconds + delay) + np.arange(len(signal))
        self._stems[stem][frames % self._frames] += signal * level * self._random.uniform(0.88, 1)

    def play(self, stem, step, length, instrument, frequency, level=1, delay=0):
        self.add(stem, step, instrument(frequency, length * self.step_seconds), level, delay)

    def mixdown(self):
        stereo, send = np.zeros((self._frames, 2)), np.zeros(self._frames)
        for name, (level, pan, room) in STEMS.items():
            stem = self._stems[name] * gain(level - loudness(self._stems[name], 3))
            angle = (pan + 1) * np.pi / 4
            stereo += np.outer(stem, (np.cos(angle), np.sin(angle)))
            send += stem * room
        return stereo + 0.7 * np.column_stack([reverberation(send, 1.3, seed) for seed in (1, 2)])


def _accompany(tape, start, chord, section):
    root, *voicing = map(hertz, CHORDS[chord].split())
    for step, length, degree in _notes(section.groove.bass):
        tape.play("bass", start + step, length, band.bass, root * 2 ** (BASS_INTERVALS[degree] / 12))
    for step, length, stroke in _notes(section.groove.strum):
        strings, level = (voicing, 1) if stroke == "down" else (voicing[::-1], 0.7)
        for index, frequency in enumerate(strings):
            tape.play("chords", start + step, length * 0.85, band.ukulele, frequency, level, index * 0.007)
    for drum, hits in section.groove.drums.items():
        stem, level, sound = DRUMS[drum]
        for half_step, hit in enumerate(hits):
            if hit != ".":
                tape.add(stem, start + half_step / 2, sound, level * (1 if hit == "x" else 0.45))
    if section.full:
        for frequency in voicing[1:]:
            tape.play("pad", start, STEPS, band.pad, frequency)
        for step, string in enumerate((0, 2, 1, 3, 0, 2, 3, 1)):
            tape.play("arpeggio", start + step, 1, band.marimba, voicing[string] * 2)


def render(song):
    tape = _Tape(song)
    start = 0
    for section in song.sections:
        for step, length, note in _notes(section.melody):
            tape.play("lead", start + step, length, section.lead, hertz(note), 1.3 if section.lead is band.marimba else 0.8)
            if section.full:
                tape.play("double", start + step, length, band.bell, hertz(note) * 2)
        if section.full:
            tape.add("ticks", start, band.cymbal(), 0.9)
        for chord in section.chords.split():
            _accompany(tape, start, chord, section)
            start += STEPS
        for half_step in range(4):
            tape.add("drums", start - 2 + half_step / 2, band.snare(), 0.2 + 0.1 * half_step)
    return tape.mixdown()


def menu_song():
    """An easy, swung stroll in F."""
    stroll = Groove("1 - . 1 5 - . 5", "down - down up . up down up",
                    {"kick": "x.......x.......", "block": "....x.......x.o.", "shaker": "x.o.x.o.x.o.x.o."})
    skip = Groove("1 - - 5 8 - 5 -", ". . down up . . down up",
                  {"kick": "x.....o.x.......", "clap": "....x.......x...", "shaker": "x.o.x.o.x.o.x.o."})
    opening = "A4 C5 . F5 - . A5 G5 | F5 - D5 . A4 - . . | Bb4 D5 . F5 - . Bb5 A5 | G5 - E5 . C5 - . . | "
    question = opening + "A4 C5 . F5 - . A5 C6 | A5 - E5 . C5 - E5 . | D5 F5 . D5 Bb4 - D5 F5 | E5 - G5 - - - . ."
    answer = opening + "D5 F5 . Bb5 - A5 G5 F5 | E5 G5 . C6 - Bb5 G5 E5 | F5 - A5 G5 F5 - C5 D5 | F5 - - - . . . ."
    bridge = ("D5 - - F5 Bb5 - A5 - | G5 - - E5 C5 - . . | C5 - - E5 A5 - G5 - | F5 - - E5 D5 - . . | "
              "Bb4 - D5 G5 - - F5 D5 | F5 - D5 F5 Bb5 - A5 - | G5 - - A5 G5 - E5 D5 | C5 - - - . . . .")
    question_chords, answer_chords = "F Dm Bb C F Am Bb C", "F Dm Bb C Bb C7 F F"
    return Song(112, 0.26, [
        Section(question_chords, question, stroll, band.marimba),
        Section(answer_chords, answer, skip, band.marimba),
        Section("Bb C Am Dm Gm Bb C C7", bridge, skip, band.whistle, full=True),
        Section(answer_chords, answer, stroll, band.whistle),
    ])


def level_song():
    """A bouncing chase in D."""
    bounce = Groove("1 . 8 1 . 1 5 8", ". down . down . down . up",
                    {"kick": "x.....x.x.......", "snare": "....x.......x...", "hat": "x.o.x.o.x.o.x.oo"})
    dash = Groove("1 8 1 8 1 8 5 8", "down - . down - . down up",
                  {"kick": "x...x...x...x...", "clap": "....x.......x...", "open_hat": "..x...x...x...x.",
                   "shaker": "oo.ooo.ooo.ooo.o"})
    sneak = Groove("1 - . 5 . . 1 .", ". . down . . . down .",
                   {"kick": "x.......x.......", "block": "x..o..x...x.o...", "shaker": "x.o.x.o.x.o.x.o."})
    opening = "D5 . F#5 A5 . F#5 B5 A5 | . F#5 . D5 E5 F#5 - . | B4 . D5 G5 . D5 A5 G5 | . E5 . C#5 D5 E5 - . | "
    question = opening + "D5 . F#5 A5 . F#5 B5 A5 | . F#5 . B5 - A5 F#5 . | G5 G5 . E5 . B4 E5 G5 | A5 - E5 - A4 . . ."
    answer = opening + "G5 . B5 G5 . D5 G5 B5 | A5 . E5 C#5 . E5 G5 E5 | D5 - F#5 A5 . F#5 E5 . | D5 - . . . A4 D5 F#5"
    chorus = ("B5 - - A5 - - G5 - | A5 - - E5 - . E5 G5 | A5 - - F#5 - - C#5 - | D5 - F#5 - B5 - . . | "
              "G5 - - F#5 - - E5 - | D5 - G5 - B5 - D6 - | C#6 - - B5 - - A5 - | E5 - A5 - - - . .")
    interlude = ("B4 . . D5 F#5 . D5 . | B4 . . D5 G5 . . . | A4 . . D5 F#5 . A5 . | E5 . C#5 . A4 . . . | "
                 "B4 . . D5 F#5 . B5 . | G5 . . D5 B4 . D5 . | E5 . G5 . B5 . G5 E5 | A4 B4 C#5 D5 E5 F#5 G5 A5")
    question_chords, answer_chords, chorus_chords = "D Bm G A D Bm Em A", "D Bm G A G A D D", "G A F#m Bm Em G A A"
    return Song(135, 0.05, [
        Section(question_chords, question, bounce, band.marimba),
        Section(answer_chords, answer, bounce, band.toy_horn),
        Section(chorus_chords, chorus, dash, band.toy_horn, full=True),
        Section("Bm G D A Bm G Em A", interlude, sneak, band.marimba),
        Section(answer_chords, answer, bounce, band.whistle),
        Section(chorus_chords, chorus, dash, band.whistle, full=True),
    ])


MUSIC = {"BgMusic": lambda: render(menu_song()), "GameMusic": lambda: render(level_song())}
