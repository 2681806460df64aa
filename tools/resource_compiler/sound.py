"""Compiles a sound recipe (see resources/sounds/README.md) into an mp3 or wav file."""

import re
import subprocess
import tomllib
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np

from .synth import RATE, Voice, band, fade, loudness, reverberate, samples

LOUDNESS = -18  # dB
CEILING = 0.7  # of full scale: leaves room for the music and for the mp3's overshoot
MP3_FRAME = 1152  # samples
FORMATS = {".mp3": ["-C", "128"], ".wav": ["-b", "16"]}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11, "#": 1, "b": -1, "": 0}


def compile_sound(recipe: Path, target: Path) -> None:
    """Writes the sound in the format that the target's suffix names. A bad recipe raises ValueError."""
    try:
        if target.suffix not in FORMATS:
            raise ValueError(f"cannot write {target.name}")
        sound = Sound(**tomllib.loads(recipe.read_text(encoding="utf-8")))
        signal = sound.render()
        if sound.loop and target.suffix == ".mp3":
            signal = _without_mp3_padding(signal)
    except (ValueError, TypeError) as error:  # TypeError: a key is unknown, missing or of the wrong kind
        raise ValueError(f"{recipe}: {error}") from error
    _encode(fade(signal, 0.001, 0.02), target)


@dataclass(frozen=True)
class Sound:
    """The top level of a recipe."""

    length: float
    voice: list[dict]
    gain: float = 0
    reverb: float = 0
    loop: bool = False
    step: float = 0.1
    swing: float = 0
    phrases: dict[str, str] = field(default_factory=dict)

    def render(self):
        random = np.random.RandomState(0)  # the one generator whose numbers NumPy promises to keep
        mix = np.zeros(samples(self.length))
        for voice in self.voice:
            self._perform(mix, random, **voice)
        if not mix.any():
            raise ValueError("the sound is silent")
        mix = band(reverberate(mix, self.reverb, random), 25, np.inf)
        wanted = 10 ** ((LOUDNESS + self.gain - loudness(mix)) / 20)
        return mix * min(wanted, CEILING / np.abs(mix).max())

    def _perform(self, mix, random, at=(0,), pitch=(), length=None, notes=None, **timbre):
        voice = Voice(**timbre)
        score = [(0, None, pitch)] if notes is None else self._score(notes, pitch)
        for entry in at:
            for offset, written_length, glide in score:
                start = entry + offset
                if not 0 <= start < self.length:
                    raise ValueError(f"a note starts at {start:g} s, outside the sound")
                note = voice.play(glide, length or written_length or self.length - start, random)
                room = mix[samples(start) :][: len(note)]
                room += note[: len(room)]

    def _score(self, notes, pitch):
        """The written notes as (start, length, pitch)."""
        steps = list(self._steps(notes))
        if self.loop and samples(len(steps) * self.step) != samples(self.length):
            raise ValueError(f"{len(steps)} steps do not fill the loop")
        score = []
        for index, step in enumerate(steps):
            if step in (".", "-"):
                continue
            end = index + 1
            while steps[end : end + 1] == ["-"]:
                end += 1
            start = self._time(index)
            score.append((start, self._time(end) - start, pitch if step == "x" else [_frequency(step)]))
        return score

    def _steps(self, notes, within=()):
        """The steps one by one, with phrases and repeats written out."""
        for word in str(notes).replace("|", " ").split():
            name, _, times = word.partition("*")
            if name in within:
                raise ValueError(f"phrase {name!r} contains itself")
            once = self._steps(self.phrases[name], (*within, name)) if name in self.phrases else [name]
            yield from list(once) * int(times or 1)

    def _time(self, index):
        return (index + index % 2 * self.swing) * self.step


def _frequency(note):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", note)
    if not match:
        raise ValueError(f"{note!r} is neither a note nor a phrase")
    letter, accidental, octave = match.groups()
    return 440 * 2 ** (int(octave) - 4 + (SEMITONES[letter] + SEMITONES[accidental] - 9) / 12)


def _without_mp3_padding(loop):
    """Encoding rounds up to whole frames and adds one of silence, which stands in for the loop's last."""
    if len(loop) % MP3_FRAME:
        raise ValueError(f"an mp3 loop must last a whole number of {MP3_FRAME}-sample frames")
    if np.abs(loop[-MP3_FRAME:]).max() > 0.02 * np.abs(loop).max():
        raise ValueError("an mp3 loop must end in a rest")
    return loop[:-MP3_FRAME]


def _encode(signal, target):
    target.parent.mkdir(parents=True, exist_ok=True)
    source = ["-t", "f32", "-r", str(RATE), "-c", "1", "-"]
    command = ["sox", "--no-dither", *source, *FORMATS[target.suffix], target.absolute()]
    subprocess.run(command, input=signal.astype(np.float32).tobytes(), check=True)
