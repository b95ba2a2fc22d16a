"""Building blocks for sound: oscillators, envelopes, filters, mixing and loudness."""

import numpy as np

RATE = 44100
NOTE_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def hertz(note):
    """The pitch of a note name such as "F#5" or "Bb3"."""
    step = NOTE_STEPS[note[0]] + note.count("#") - note.count("b")
    return 440 * 2 ** ((step - 9) / 12 + int(note[-1]) - 4)


def glide(seconds, *values):
    """A curve through evenly spaced positive values."""
    return np.exp(np.interp(np.linspace(0, len(values) - 1, samples(seconds)), range(len(values)), np.log(values)))


def phase(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def fade(signal, attack=0.002, release=0.01):
    index = np.arange(len(signal))
    ramp = np.minimum(index / samples(attack), index[::-1] / samples(release)).clip(0, 1)
    return signal * np.sin(ramp * np.pi / 2) ** 2


def decay(signal, time_constant):
    return fade(signal * np.exp(-np.arange(len(signal)) / RATE / time_constant), 0.001)


def chirp(seconds, *frequencies):
    return np.sin(phase(glide(seconds, *frequencies)))


def struck(frequency, seconds, modes):
    """A struck body; each mode is (frequency ratio, level, decay time)."""
    time = clock(seconds)
    return fade(sum(level * np.sin(2 * np.pi * frequency * ratio * time) * np.exp(-time / ring)
                    for ratio, level, ring in modes if frequency * ratio < 16000), 0.0015, min(0.04, seconds / 3))


def band_gain(frequencies, low, high):
    return 1 / np.sqrt((1 + (low / np.maximum(frequencies, 1e-3)) ** 4) * (1 + (frequencies / high) ** 4))


def filtered(signal, response):
    """Applies `response(frequencies)`, treating the signal as a loop."""
    frequencies = np.fft.rfftfreq(len(signal), 1 / RATE)
    return np.fft.irfft(np.fft.rfft(signal) * response(frequencies), len(signal))


def noise(seconds, low, high, seed=0):
    white = np.random.default_rng(seed).standard_normal(samples(seconds))
    band = filtered(white, lambda frequencies: band_gain(frequencies, low, high))
    return band / band.std() * 0.35


def whoosh(seconds, *centres):
    """A swell of noise whose pitch follows `centres`."""
    return noise(seconds, 20, 450) * chirp(seconds, *centres) * np.hanning(samples(seconds)) * 2


def mix(*parts):
    """Sums (start in seconds, level, signal) parts."""
    result = np.zeros(max(samples(start) + len(signal) for start, _, signal in parts))
    for start, level, signal in parts:
        result[samples(start):samples(start) + len(signal)] += level * signal
    return result


def run(signals, interval, level=1):
    """The signals one after another, `interval` seconds apart."""
    return mix(*((index * interval, level, signal) for index, signal in enumerate(signals)))


def reverberation(signal, seconds, seed=0):
    """The room's answer alone. What rings past the end wraps round to the start."""
    room = fade(decay(noise(seconds, 300, 5000, seed), seconds / 6.5), 0.02)
    room /= np.sqrt(np.sum(room ** 2))
    return np.fft.irfft(np.fft.rfft(signal) * np.fft.rfft(room, len(signal)), len(signal))


def loudness(signal, window=None):
    """Ear-weighted level in dB of mono or (frames, channels) sound: overall, or of the loudest `window` seconds."""
    def weighting(frequencies):
        return band_gain(frequencies, 70, 18000) * (1 + 0.58 / (1 + (1500 / np.maximum(frequencies, 1)) ** 2))

    power = np.mean([filtered(channel, weighting) ** 2 for channel in np.atleast_2d(signal.T)], axis=0)
    if window is None:
        return 10 * np.log10(power.mean() + 1e-12)
    count = samples(window)
    energy = np.cumsum(np.pad(power, count))
    return 10 * np.log10((energy[count:] - energy[:-count]).max() / count + 1e-12)
