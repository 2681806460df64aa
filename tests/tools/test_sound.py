import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from resource_compiler.sound import compile_sound
from resource_compiler.synth import RATE, loudness

BEEP = 'voice = [{ wave = "sine", pitch = [440] }]'


def decode(path):
    return np.frombuffer(subprocess.check_output(["sox", path, "-t", "f32", "-"]), np.float32)


class SoundTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def compile(self, text, name="sound.wav"):
        recipe = self.folder / "recipe.toml"
        recipe.write_text(text, encoding="utf-8")
        compile_sound(recipe, self.folder / name)
        return self.folder / name

    def test_the_games_sounds_are_matched_and_neither_clip_nor_click(self):
        recipes = sorted((ROOT / "resources/sounds").glob("*.toml"))
        self.assertTrue(recipes)
        for recipe in recipes:
            with self.subTest(recipe.stem):
                compile_sound(recipe, self.folder / recipe.stem)
                signal = decode(self.folder / recipe.stem)
                self.assertLess(np.abs(signal).max(), 0.95)
                self.assertLess(np.abs(signal[[0, -1]]).max(), 0.005)
                self.assertAlmostEqual(loudness(signal), -19, delta=4.5)

    def test_notes_sound_at_their_pitch_and_time(self):
        signal = decode(self.compile("""
            length = 1.6
            step = 0.2
            phrases = { call = "A4 - | . Eb5" }
            voice = [{ wave = "sine", notes = "call*2" }]"""))
        spectra = np.abs(np.fft.rfft(signal.reshape(8, -1)))
        heard = [5 * spectrum.argmax() if spectrum.max() > 10 else None for spectrum in spectra]
        self.assertEqual(heard, [440, 440, None, 620] * 2)

    def test_an_mp3_loop_decodes_to_its_written_length(self):
        mp3 = self.compile("""
            length = 5.12
            step = 0.64
            loop = true
            voice = [{ wave = "saw", notes = "C4*7 ." }]""", "loop.mp3").read_bytes()
        # A player decodes every frame, and at 128 kbit/s the size tells how many there are.
        self.assertEqual(round(len(mp3) / (128000 / 8 * 1152 / RATE)) * 1152, round(5.12 * RATE))

    def test_noise_compiles_to_the_same_bytes_every_time(self):
        recipe = 'length = 0.2\nreverb = 0.5\nvoice = [{ wave = "noise" }]'
        for suffix in (".mp3", ".wav"):
            first, second = (self.compile(recipe, name + suffix).read_bytes() for name in "ab")
            self.assertEqual(first, second)

    def test_a_bad_recipe_is_refused_with_its_name_and_the_reason(self):
        cases = {
            "line 1": "length = = 1",
            "length": BEEP,
            "silent": "length = 1\nvoice = []",
            "decai": 'length = 1\nvoice = [{ wave = "noise", decai = 1 }]',
            "kazoo": 'length = 1\nvoice = [{ wave = "kazoo" }]',
            "needs a pitch": 'length = 1\nvoice = [{ wave = "sine" }]',
            "H4": 'length = 1\nvoice = [{ wave = "sine", notes = "H4" }]',
            "outside": 'length = 1\nvoice = [{ wave = "noise", at = [2] }]',
            "itself": 'length = 1\nphrases = { a = "x a" }\nvoice = [{ wave = "noise", notes = "a" }]',
            "fill": 'length = 1\nloop = true\nvoice = [{ wave = "noise", notes = "x ." }]',
            "whole number": f"length = 1\nloop = true\n{BEEP}",
            "rest": f"length = 1.28\nloop = true\n{BEEP}",
        }
        for reason, recipe in cases.items():
            with self.subTest(reason), self.assertRaisesRegex(ValueError, f"recipe.toml: .*{reason}"):
                self.compile(recipe, "bad.mp3")
        self.assertFalse((self.folder / "bad.mp3").exists())
