"""Turns SVG shapes into rings of points."""

import math
from xml.etree.ElementTree import Element

from svgelements import Close, Line, Matrix, Move, Path

from .convex import Point, Ring, turn
from .svg import number, required

TAGS = ("rect", "circle", "ellipse", "polygon", "polyline", "path")

# How far, in pixels, a straight edge may stray from the curve it stands for.
_TOLERANCE = 1.0
_MOST_STEPS = 32


def transformed(point, matrix: Matrix) -> Point:
    x, y = matrix.point_in_matrix_space(point)
    return round(x, 2) + 0.0, round(y, 2) + 0.0


def rings_of(element: Element, matrix: Matrix) -> list[Ring]:
    rings = []
    for segment in Path(_path_data(element)):
        if isinstance(segment, Move):
            rings.append([transformed(segment.end, matrix)])
        elif not rings:
            raise ValueError("a path must start with a move")
        elif isinstance(segment, Line):
            rings[-1].append(transformed(segment.end, matrix))
        elif not isinstance(segment, Close):
            rings[-1] += _flattened(segment, matrix)
    return rings


def _flattened(curve, matrix: Matrix) -> Ring:
    """The fewest even steps that follow the curve, without its start."""
    for steps in range(1, _MOST_STEPS + 1):
        samples = [transformed(curve.point(index / (4 * steps)), matrix) for index in range(4 * steps + 1)]
        if all(_is_straight(samples[start : start + 5]) for start in range(0, 4 * steps, 4)):
            break
    return samples[4::4]


def _is_straight(points: Ring) -> bool:
    first, *between, last = points
    return all(abs(turn(first, point, last)) < _TOLERANCE * math.dist(first, last) for point in between)


def _path_data(element: Element) -> str:
    if element.tag == "path":
        return required(element, "d")
    if element.tag in ("polygon", "polyline"):
        return f"M{required(element, 'points')}Z"
    if element.tag == "rect":
        width, height = number(element, "width", None), number(element, "height", None)
        rx = number(element, "rx", number(element, "ry"))
        radii = min(rx, width / 2), min(number(element, "ry", rx), height / 2)
        return _rounded_box(number(element, "x"), number(element, "y"), width, height, *radii)
    rx, ry = (number(element, "r" if element.tag == "circle" else name, None) for name in ("rx", "ry"))
    return _rounded_box(number(element, "cx") - rx, number(element, "cy") - ry, 2 * rx, 2 * ry, rx, ry)


def _rounded_box(left: float, top: float, width: float, height: float, rx: float, ry: float) -> str:
    right, bottom = left + width, top + height
    arc = f"A{rx} {ry} 0 0 1 " if rx and ry else "L"
    return (
        f"M{left + rx} {top}H{right - rx}{arc}{right} {top + ry}V{bottom - ry}{arc}{right - rx} {bottom}"
        f"H{left + rx}{arc}{left} {bottom - ry}V{top + ry}{arc}{left + rx} {top}Z"
    )
