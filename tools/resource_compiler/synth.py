"""A small synthesiser: a voice that plays one note, and what is done to a finished mix."""

from dataclasses import dataclass

import numpy as np

RATE = 44100
HIGHEST_PARTIAL = 15000  # Hz; tones are sums of sines that stop here, so nothing aliases

# Each wave as its partials: (multiple of the pitch, level).
WAVES = {
    "sine": [(1, 1)],
    "triangle": [(n, (-1) ** (n // 2) / n**2) for n in range(1, 16, 2)],
    "square": [(n, 1 / n) for n in range(1, 40, 2)],
    "saw": [(n, 1 / n) for n in range(1, 40)],
    "bar": [(1, 1), (4, 0.3), (9.9, 0.06)],
    "bell": [(1, 1), (2, 0.35), (2.76, 0.3), (5.4, 0.12)],
    "metal": [(1, 1), (1.47, 0.8), (2.09, 0.9), (2.56, 0.6), (3.39, 0.6), (4.81, 0.4), (6.27, 0.3)],
    "wood": [(1, 1), (1.63, 0.5), (2.57, 0.35), (4.1, 0.15)],
}


@dataclass(frozen=True)
class Voice:
    """An instrument. resources/sounds/README.md explains the fields."""

    wave: str
    level: float = 1
    attack: float = 0.002
    decay: float = np.inf
    release: float = 0.01
    damping: float = 0
    highpass: float = 0
    lowpass: float = np.inf
    vibrato: tuple[float, float] = (0, 0)
    tremolo: tuple[float, float] = (0, 0)
    rough: float = 0

    def __post_init__(self):
        if self.wave != "noise" and self.wave not in WAVES:
            raise ValueError(f"unknown wave {self.wave!r}")
        if min(self.attack, self.decay, self.release, self.lowpass) <= 0:
            raise ValueError("attack, decay, release and lowpass must be positive")

    def play(self, pitch, seconds, random):
        """One note, which glides through the frequencies in `pitch`."""
        time = np.arange(samples(seconds)) / RATE
        if self.wave == "noise":
            source = random.standard_normal(len(time))
        else:
            source = self._tone(pitch, time, random)
        source = band(source, self.highpass, self.lowpass)
        return self.level * source / np.abs(source).max() * self._envelope(time)

    def _tone(self, pitch, time, random):
        if not pitch or min(pitch) <= 0 or max(pitch) >= HIGHEST_PARTIAL:
            raise ValueError(f"a {self.wave} voice needs a pitch between 0 and {HIGHEST_PARTIAL} Hz")
        speed, depth = self.vibrato
        wander = stretch(random.standard_normal(len(time) // 200 + 2), len(time))
        semitones = depth * np.sin(2 * np.pi * speed * time) + self.rough * wander
        frequency = 2 ** (stretch(np.log2(pitch), len(time)) + semitones / 12)
        phase = 2 * np.pi * np.cumsum(frequency) / RATE
        return sum(
            level * np.sin(multiple * phase) * np.exp(-self.damping * (multiple - 1) * time)
            for multiple, level in WAVES[self.wave]
            if multiple == 1 or multiple * max(pitch) < HIGHEST_PARTIAL
        )

    def _envelope(self, time):
        speed, depth = self.tremolo
        flutter = 1 - depth * np.sin(np.pi * speed * time) ** 2
        return fade(flutter * np.exp(-time / self.decay), self.attack, self.release)


def samples(seconds):
    return round(seconds * RATE)


def stretch(points, count):
    """`count` values along the line through evenly spaced points."""
    return np.interp(np.linspace(0, len(points) - 1, count), np.arange(len(points)), points)


def fade(signal, rise, fall):
    """The signal eased in from silence and out to silence, over that many seconds."""
    time = np.arange(len(signal)) / RATE
    ramp = np.minimum(time / rise, 1) * np.minimum(time[::-1] / fall, 1)
    return signal * np.sin(ramp * np.pi / 2) ** 2


def band(signal, low, high):
    """The signal, falling off by 12 dB an octave below `low` and above `high`."""
    size = _fft_size(len(signal) + samples(0.1))
    frequency = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1e-3)
    response = ((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 4)) ** -0.5
    return np.fft.irfft(np.fft.rfft(signal, size) * response)[: len(signal)]


def reverberate(signal, amount, random):
    """The signal as heard between stone walls."""
    time = np.arange(samples(0.8)) / RATE
    echoes = fade(band(random.standard_normal(len(time)), 300, 4000) * np.exp(-time / 0.13), 0.03, 0.1)
    echoes *= amount / np.linalg.norm(echoes)
    size = _fft_size(len(signal) + len(echoes))
    return signal + np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(echoes, size))[: len(signal)]


def loudness(signal):
    """The level of the loudest tenth of a second in dB, without the bass that ears hardly count."""
    window = samples(0.1)
    energy = np.cumsum(np.pad(band(signal, 100, np.inf) ** 2, window))
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def _fft_size(count):
    return 1 << count.bit_length()
