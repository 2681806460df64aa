"""The resource compiler, from a small source tree to the files the game loads."""

import plistlib
import tempfile
import unittest
from itertools import combinations
from pathlib import Path

import numpy as np
from PIL import Image

from resource_compiler.build import build
from resource_compiler.convex import area, turn
from resource_compiler.errors import SourceError

RED, BLUE = (229, 72, 77), (0, 0, 255)
BOX = '<rect width="9" height="9"/>'


def outline(content: str, attributes: str = "") -> str:
    return f'<outline name="body" file="level" {attributes}>{content}</outline>'


def polygons_of(body: dict) -> list:
    rings = (ring for fixture in body["fixtures"] for ring in fixture["polygons"])
    return [[tuple(map(float, point.strip("{}").split(","))) for point in ring] for ring in rings]


class BuildTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.out = folder / "source", folder / "out"
        (self.source / "kit").mkdir(parents=True)
        (self.source / "resources.toml").write_text('sheets = ["a", "b"]\nshape_files = ["level"]')
        (self.source / "kit/palette.css").write_text(".red { fill: #e5484d } .dark { fill: #22223b }")

    def draw(self, name: str, content: str, width: int = 20, height: int = 20):
        path = self.source / f"{name}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(f'<svg width="{width}" height="{height}">{content}</svg>')

    def build(self) -> list[str]:
        return build(self.source, self.out)

    def pixels(self, name: str) -> np.ndarray:
        with Image.open(self.out / name) as image:
            return np.array(image)

    def plist(self, name: str) -> dict:
        return plistlib.loads((self.out / name).read_bytes())

    def body(self) -> dict:
        self.build()
        return self.plist("box2d_plists/box2d_plist_level.plist")["bodies"]["body"]

    def test_rebuilds_only_what_an_edit_reaches_and_removes_what_is_gone(self):
        parts = '<g id="outer"><use href="#inner"/></g><rect id="inner" class="%s" width="9" height="9"/>'
        self.draw("kit/parts", parts % "dark")
        self.draw("images/user", '<use href="#outer"/>')
        self.draw("images/own", '<defs><rect id="inner" width="9" height="9" fill="#00f"/></defs><use href="#outer"/>')
        self.build()
        self.assertEqual(self.build(), [])

        self.draw("kit/parts", parts % "red")
        self.assertEqual(self.build(), ["images/user.png"])
        self.assertEqual(tuple(self.pixels("images/user.png")[4, 4]), (*RED, 255))
        self.assertEqual(tuple(self.pixels("images/own.png")[4, 4]), (*BLUE, 255))

        (self.out / "images/user.png").unlink()
        self.assertEqual(self.build(), ["images/user.png"])
        (self.source / "images/own.svg").unlink()
        self.build()
        self.assertFalse((self.out / "images/own.png").exists())

    def test_colour_bleeds_into_clear_pixels_and_opaque_pictures_have_no_alpha(self):
        self.draw("images/corner", '<rect width="9" height="9" fill="red"/>')
        self.draw("images/full", '<rect width="20" height="20" fill="red"/>')
        self.build()
        self.assertEqual(tuple(self.pixels("images/corner.png")[9, 9]), (*RED, 0))
        self.assertEqual(self.pixels("images/full.png").shape, (20, 20, 3))

    def test_a_sheet_holds_each_frame_whole_with_its_edge_extruded(self):
        sizes = {f"f{index}": (5 + index * 7 % 40, 5 + index * 13 % 50) for index in range(30)}
        frames = (
            f'<picture name="{name}" width="{w}" height="{h}">'
            f'<rect width="99" height="99" fill="rgb({w},{h},0)"/></picture>'
            for name, (w, h) in sizes.items()
        )
        self.draw("plists/plist_a/all", "".join(frames))
        self.build()
        sheet = self.plist("plists/plist_a.plist")
        texture = self.pixels(f"plists/{sheet['texture']}")
        for name, (width, height) in sizes.items():
            frame = sheet["frames"][f"{name}.png"]
            x, y = frame["x"], frame["y"]
            self.assertEqual(frame, {"x": x, "y": y, "width": width, "height": height, "opaque": True})
            expected = np.full((height + 2, width + 2, 4), (width, height, 0, 255))
            np.testing.assert_array_equal(texture[y - 1 : y + height + 1, x - 1 : x + width + 1], expected)
        self.assertLess(texture[..., 0].size, 1.25 * sum((w + 3) * (h + 3) for w, h in sizes.values()))
        self.assertEqual(self.plist("plists/plist_b.plist"), {"texture": "plist_b.png", "frames": {}})

    def test_a_pressed_button_sinks_and_darkens(self):
        self.draw("images/go_n", '<button color="red"/>', 120, 60)
        self.build()
        normal, pressed = self.pixels("images/go_n.png"), self.pixels("images/go_s.png")
        self.assertEqual((normal[1, 60, 3], pressed[1, 60, 3]), (255, 0))
        self.assertLess(pressed[35, 60, 0], normal[35, 60, 0] - 20)

    def test_an_outline_is_undrawn_and_measured_up_from_its_anchor(self):
        used = '<use href="#box" x="5" transform="scale(2)"/>'
        content = '<defs><rect id="box" width="10" height="5"/></defs><g transform="translate(0 10)">%s</g>'
        self.draw("images/thing", content % outline(used, 'anchor="10 75" sensor="true" mask="0x44"'), 40, 100)
        body = self.body()
        self.assertEqual(body["anchorpoint"], "{0.25,0.25}")
        self.assertEqual([sorted(ring) for ring in polygons_of(body)], [[(0, 55), (0, 65), (20, 55), (20, 65)]])
        self.assertEqual((body["fixtures"][0]["isSensor"], body["fixtures"][0]["filter_maskBits"]), (1, 0x44))
        self.assertFalse(self.pixels("images/thing.png")[..., 3].any())

    def test_outlines_split_into_few_convex_polygons_of_the_same_area(self):
        cases = [
            ('<polygon points="0,0 50,0 100,0 100,20 20,20 20,100 0,100"/>', 3600, 2),
            ('<path d="M0 0H100V100H0ZM20 20H80V80H20Z"/>', 6400, 5),
            ('<path d="M0 0H90V50H70V10H50V50H40V10H20V50H0Z"/>', 2900, 5),
            ('<ellipse rx="120" ry="60" transform="rotate(30)"/>', 22619, 6),
            ('<rect width="100" height="60" rx="10"/>', 5914, 3),
        ]
        for content, expected_area, most in cases:
            with self.subTest(content):
                self.draw("box2d_plists/bare", outline(content))
                polygons = polygons_of(self.body())
                self.assertLessEqual(len(polygons), most)
                self.assertAlmostEqual(sum(map(area, polygons)) / expected_area, 1, delta=0.02)
                for polygon in polygons:
                    self.assertIn(len(polygon), range(3, 9))
                    self.assertTrue(all(turn(*corner) > 0 for corner in combinations(polygon, 3)))

    def test_a_bad_source_stops_every_build_with_its_name(self):
        self.draw("plists/plist_a/taken", outline(BOX).replace("body", "taken"))
        self.draw("kit/a", '<g id="taken"/>')
        cases = [
            ("images/bad", "<g>", "broken SVG"),
            ("images/bad", '<use href="#nothing"/>', "#nothing"),
            ("images/bad", '<rect fill="url(#nothing)"/>', "#nothing"),
            ("images/bad", outline('<polygon points="0,0 9,9 9,0 0,9"/>'), "crosses itself"),
            ("images/bad", outline('<polygon points="0,0 5,5 12,9 12,0 5,5 0,9"/>'), "crosses itself"),
            ("images/bad", outline('<polygon points="0,0 90,0 45,.05"/>'), "too thin"),
            ("plists/plist_b/bad", outline(BOX).replace("body", "taken"), "shape 'taken'"),
            ("plists/plist_b/taken", BOX, "frame 'taken'"),
            ("plists/plist_unlisted/bad", BOX, "resources.toml"),
            ("kit/bad", '<g id="taken"/>', "kit id 'taken'"),
        ]
        for name, content, complaint in cases:
            with self.subTest(content):
                self.draw(name, content)
                for _ in range(2):
                    self.assertRaisesRegex(SourceError, f"{name}.svg: .*{complaint}", self.build)
            (self.source / f"{name}.svg").unlink()
