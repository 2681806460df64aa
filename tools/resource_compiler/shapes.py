"""Writes outlines as the shape files that the game's ShapeCache loads."""

import math
import plistlib
from pathlib import Path
from typing import Iterator, NamedTuple
from xml.etree.ElementTree import Element, fromstring

from svgelements import Matrix

from . import contours
from .convex import Ring, decompose
from .document import Outline
from .errors import blame
from .svg import number

_PIXELS_PER_METRE = 32.0
_DEFAULTS = {
    "density": "1",
    "friction": "0",
    "restitution": "0",
    "sensor": "false",
    "category": "1",
    "mask": "0xFFFF",
    "group": "0",
    "round": "false",
}
# Classes of the palette that decorate a drawing and are never part of its body.
_DECORATION = {"shade", "shine", "line", "seam"}


class Circle(NamedTuple):
    x: float
    y: float
    radius: float


class Fixture(NamedTuple):
    """`form` is in pixels from the anchor, y up."""

    form: Circle | list[Ring]
    settings: dict[str, str]


def write_file(outlines: list[Outline], target: Path) -> None:
    bodies = {}
    for outline in outlines:
        with blame(outline.source):
            (x, y), (width, height) = outline.anchor, outline.size
            bodies[outline.name] = {
                "anchorpoint": _point_text(x / width, 1 - y / height),
                "fixtures": [_entry(fixture) for fixture in fixtures_of(outline)],
            }
    root = {"metadata": {"format": 1, "ptm_ratio": _PIXELS_PER_METRE}, "bodies": bodies}
    target.write_bytes(plistlib.dumps(root, sort_keys=False))


def fixtures_of(outline: Outline) -> list[Fixture]:
    x, y = outline.anchor
    try:
        fixtures = list(_walk(fromstring(outline.geometry), Matrix(1, 0, 0, -1, -x, y), _DEFAULTS))
        if not fixtures:
            raise ValueError("the outline is empty")
    except ValueError as error:
        raise ValueError(f"shape '{outline.name}': {error}") from error
    return fixtures


def _walk(element: Element, matrix: Matrix, settings: dict[str, str]) -> Iterator[Fixture]:
    if _DECORATION.intersection(element.get("class", "").split()):
        return
    matrix = Matrix(element.get("transform", "")) * matrix
    settings = {name: element.get(name, inherited) for name, inherited in settings.items()}
    if element.tag == "circle" and _flag(settings["round"]):
        centre = contours.transformed((number(element, "cx"), number(element, "cy")), matrix)
        yield Fixture(Circle(*centre, number(element, "r", None) * math.sqrt(abs(matrix.determinant))), settings)
    elif element.tag in contours.TAGS:
        yield Fixture(decompose(contours.rings_of(element, matrix)), settings)
    elif element.tag in ("g", "outline"):
        for child in element:
            yield from _walk(child, matrix, settings)


def _entry(fixture: Fixture) -> dict:
    form, settings = fixture
    entry = {
        "filter_categoryBits": int(settings["category"], 0),
        "filter_maskBits": int(settings["mask"], 0),
        "filter_groupIndex": int(settings["group"], 0),
        "friction": float(settings["friction"]),
        "density": float(settings["density"]),
        "restitution": float(settings["restitution"]),
        "isSensor": int(_flag(settings["sensor"])),
    }
    if isinstance(form, Circle):
        circle = {"radius": form.radius, "position": _point_text(form.x, form.y)}
        return entry | {"fixture_type": "CIRCLE", "circle": circle}
    return entry | {"fixture_type": "POLYGON", "polygons": [[_point_text(*point) for point in ring] for ring in form]}


def _flag(text: str) -> bool:
    if text not in ("true", "false"):
        raise ValueError(f"'{text}' should be true or false")
    return text == "true"


def _point_text(x: float, y: float) -> str:
    return f"{{{x:g},{y:g}}}"
