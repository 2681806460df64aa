"""Reads one source SVG into the pictures and outlines it holds."""

from collections import ChainMap
from copy import deepcopy
from dataclasses import dataclass
from pathlib import Path, PurePosixPath
from typing import Iterator
from xml.etree.ElementTree import Element, tostring

from . import macros, svg
from .kit import Kit

# A background's body stands this far above the picture's bottom edge.
_BACKGROUND_BODY_HEIGHT = 362.5


@dataclass
class Outline:
    """A collision shape. `geometry` is SVG with no <use> left, in the picture's pixels as `anchor` is."""

    source: Path
    name: str
    file: str
    size: tuple[int, int]
    anchor: tuple[float, float]
    geometry: bytes


@dataclass
class Picture:
    """An image or a frame. `path` has no suffix, and `drawing` is SVG that stands alone."""

    source: Path
    path: PurePosixPath
    size: tuple[int, int]
    drawing: bytes
    outlines: list[Outline]


class Document:
    def __init__(self, source: Path, folder: PurePosixPath, kit: Kit):
        self.pictures: list[Picture] = []
        self.outlines: list[Outline] = []
        self._source, self._folder, self._kit = source, folder, kit
        self._root = root = svg.read(source)

        nested = root.findall("picture")
        root[:] = [child for child in root if child.tag != "picture"]
        if not nested:
            root.attrib.setdefault("name", source.stem)
        sizes = {canvas: self._size_of(canvas) for canvas in [root, *nested]}
        for canvas, size in sizes.items():
            macros.expand(canvas, size)
        self._parts = {name: part for canvas in sizes for name, part in svg.identified(canvas)}

        outlines = {canvas: list(self._read_outlines(canvas, size)) for canvas, size in sizes.items()}
        for canvas in sizes:
            self.outlines += outlines[canvas]
            for parent in canvas.findall(".//outline/.."):
                parent[:] = [child for child in parent if child.tag != "outline"]

        for canvas in nested:
            self._add_picture(canvas, [*root, *canvas], sizes[canvas], outlines[root] + outlines[canvas])
        if not nested:
            self._add_picture(root, list(root), sizes[root], outlines[root])

    def _size_of(self, canvas: Element) -> tuple[int, int]:
        fallback = macros.FAIL_SIZE if canvas.find("fail") is not None else (0, 0)
        return tuple(
            int(canvas.get(side, self._root.get(side, default))) for side, default in zip(("width", "height"), fallback)
        )

    def _view_of(self, canvas: Element, size: tuple[int, int]) -> str:
        """The canvas's viewBox as a transform: scaled evenly to fit, and centred."""
        box = canvas.get("viewBox", self._root.get("viewBox"))
        if box is None:
            return "scale(1)"
        x, y, width, height = svg.numbers(box, 4)
        if width <= 0 or height <= 0:
            raise ValueError(f"viewBox '{box}' is empty")
        scale = min(size[0] / width, size[1] / height)
        left, top = size[0] / 2 - (x + width / 2) * scale, size[1] / 2 - (y + height / 2) * scale
        return f"translate({left} {top}) scale({scale})"

    def _add_picture(self, canvas: Element, content: list[Element], size, outlines: list[Outline]) -> None:
        names = svg.required(canvas, "name").split()
        if min(size) <= 0:
            raise ValueError("a picture needs a width and a height")
        view = svg.make("g", *deepcopy(content), transform=self._view_of(canvas, size), class_=canvas.get("class"))
        root = svg.make("svg", view, xmlns="http://www.w3.org/2000/svg", width=size[0], height=size[1])
        self._kit.link(root, self._parts)

        def add(name: str) -> None:
            path = PurePosixPath(name) if "/" in name else self._folder / name
            self.pictures.append(Picture(self._source, path, size, tostring(root), outlines))

        for name in names:
            add(name)
        derived = [name[:-2] + "_s" for name in names if name.endswith("_n") and macros.pressable(root)]
        pressed = canvas.get("pressed", " ".join(derived)).split()
        if pressed and pressed != ["none"]:
            macros.press(root)
            for name in pressed:
                add(name)

    def _read_outlines(self, canvas: Element, size: tuple[int, int]) -> Iterator[Outline]:
        parts = ChainMap(dict(svg.identified(canvas)), self._parts, self._kit.parts)
        for layer, transform in _find_outlines(canvas, self._view_of(canvas, size)):
            if min(size) <= 0:
                raise ValueError("an outline needs its picture's width and height")
            geometry = svg.make("g", _inlined(layer, parts, ()), transform=transform)
            name, file = layer.get("name", self._source.stem), svg.required(layer, "file")
            yield Outline(self._source, name, file, size, _anchor_of(layer, *size), tostring(geometry))


def _find_outlines(parent: Element, transform: str) -> Iterator[tuple[Element, str]]:
    for child in parent:
        if child.tag == "outline":
            yield child, transform
        elif len(child):
            yield from _find_outlines(child, f"{transform} {child.get('transform', '')}".rstrip())


def _anchor_of(layer: Element, width: int, height: int) -> tuple[float, float]:
    named = {
        "center": (width / 2, height / 2),
        "bottom": (width / 2, height),
        "background": (width / 2, height - _BACKGROUND_BODY_HEIGHT),
    }
    anchor = layer.get("anchor", "center")
    return named.get(anchor) or tuple(svg.numbers(anchor, 2))


def _inlined(element: Element, parts: ChainMap, trail: tuple[str, ...]) -> Element:
    """A copy of the tree in which each <use> is a group around what it names."""
    copy = Element(element.tag, element.attrib)
    if element.tag != "use":
        copy.extend(_inlined(child, parts, trail) for child in element if child.tag != "outline")
        return copy
    name = svg.referenced_id(element)
    if name not in parts:
        raise ValueError(f"'#{name}' is neither in this file nor in the kit")
    if name in trail:
        raise ValueError(f"'#{name}' uses itself")
    offset = f"translate({svg.number(element, 'x')} {svg.number(element, 'y')})"
    copy.tag = "g"
    copy.append(svg.make("g", _inlined(parts[name], parts, (*trail, name)), transform=offset))
    return copy
