"""Splits a region into a few convex, counter-clockwise polygons that Box2D accepts. Lengths are pixels."""

import math
from itertools import combinations
from typing import Iterator

import mapbox_earcut
import numpy as np

Point = tuple[float, float]
Ring = list[Point]

MAX_POINTS = 8
# Box2D welds points under 0.08 px apart and aborts if no area is left; these keep well clear of that.
_SHORTEST_EDGE = 0.3
_THINNEST = 0.2
_STRAIGHT = 1e-6


def decompose(rings: list[Ring]) -> list[Ring]:
    """A ring that lies wholly inside another is a hole in it; rings that merely overlap are both solid."""
    rings = [_cleaned(ring) for ring in rings]
    for ring in rings:
        _check_simple(ring)
    depths = [sum(_encloses(other, ring) for other in rings if other is not ring) for ring in rings]
    pieces = []
    for ring, depth in zip(rings, depths):
        if depth % 2 == 0:
            holes = [hole for hole, level in zip(rings, depths) if level == depth + 1 and _encloses(ring, hole)]
            pieces += _merged(_triangles(ring, holes))
    pieces = [part for piece in pieces for part in _sliced(_cleaned(piece)) if not _is_sliver(part)]
    if not pieces:
        raise ValueError("the outline is too thin to be solid")
    return pieces


def area(ring: Ring) -> float:
    """Positive when counter-clockwise."""
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in _edges(ring)) / 2


def turn(a: Point, b: Point, c: Point) -> float:
    """Positive when the way from a through b to c turns left."""
    return (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0])


def _edges(ring: Ring) -> Iterator[tuple[Point, Point]]:
    return zip(ring, ring[1:] + ring[:1])


def _corners(ring: Ring) -> Iterator[tuple[Point, Point, Point]]:
    return zip(ring[-1:] + ring[:-1], ring, ring[1:] + ring[:1])


def _cleaned(ring: Ring) -> Ring:
    """Without the points that crowd a neighbour or lie on a straight edge."""
    spaced = ring[:1]
    for point in ring[1:]:
        if math.dist(point, spaced[-1]) >= _SHORTEST_EDGE:
            spaced.append(point)
    while len(spaced) > 1 and math.dist(spaced[0], spaced[-1]) < _SHORTEST_EDGE:
        spaced.pop()
    return [b for a, b, c in _corners(spaced) if abs(turn(a, b, c)) > _STRAIGHT]


def _is_sliver(ring: Ring) -> bool:
    return len(ring) < 3 or 2 * area(ring) < _THINNEST * max(math.dist(a, b) for a, b in combinations(ring, 2))


def _cross(a: Point, b: Point, c: Point, d: Point) -> bool:
    return turn(a, b, c) * turn(a, b, d) < -_STRAIGHT and turn(c, d, a) * turn(c, d, b) < -_STRAIGHT


def _check_simple(ring: Ring) -> None:
    if len(ring) < 3:
        raise ValueError("the outline encloses nothing")
    if any(_cross(*first, *second) for first, second in combinations(_edges(ring), 2)):
        raise ValueError("the outline crosses itself")


def _encloses(outer: Ring, inner: Ring) -> bool:
    def holds(point: Point) -> bool:
        spanning = [(a, b) for a, b in _edges(outer) if (a[1] > point[1]) != (b[1] > point[1])]
        sides = [turn(a, b, point) * (b[1] - a[1]) for a, b in spanning]
        return all(sides) and sum(side > 0 for side in sides) % 2 == 1

    return all(map(holds, inner)) and not any(_cross(*e, *f) for e in _edges(outer) for f in _edges(inner))


def _triangles(ring: Ring, holes: list[Ring]) -> list[Ring]:
    points = [point for each in (ring, *holes) for point in each]
    ends = np.cumsum([len(each) for each in (ring, *holes)], dtype=np.uint32)
    indices = mapbox_earcut.triangulate_float64(np.array(points, np.float64), ends).reshape(-1, 3)
    triangles = [[points[index] for index in corners] for corners in indices]
    triangles = [each if area(each) > 0 else each[::-1] for each in triangles if abs(area(each)) > _STRAIGHT]
    # A ring that crosses itself exactly at a corner has no crossing edges, but its areas do not add up.
    if abs(sum(map(area, triangles)) - abs(area(ring)) + sum(abs(area(hole)) for hole in holes)) > 0.5:
        raise ValueError("the outline crosses itself")
    return triangles


def _merged(triangles: list[Ring]) -> list[Ring]:
    """Removes every diagonal, longest first, that leaves a convex piece."""
    owners = {edge: triangle for triangle in triangles for edge in _edges(triangle)}
    diagonals = [(a, b) for a, b in owners if a < b and (b, a) in owners]
    for a, b in sorted(diagonals, key=lambda edge: -math.dist(*edge)):
        union = _starting_at(owners[a, b], b)[:-1] + _starting_at(owners[b, a], a)[:-1]
        if all(turn(*corner) >= -_STRAIGHT for corner in _corners(union)):
            del owners[a, b], owners[b, a]
            owners.update(dict.fromkeys(_edges(union), union))
    return list({id(piece): piece for piece in owners.values()}.values())


def _sliced(convex: Ring) -> Iterator[Ring]:
    """Cuts slices right across the piece, which leaves them thicker than a fan would."""
    half = MAX_POINTS // 2
    while len(convex) > MAX_POINTS:
        yield convex[-half:] + convex[:half]
        convex = convex[half - 1 : 1 - half]
    yield convex


def _starting_at(ring: Ring, point: Point) -> Ring:
    index = ring.index(point)
    return ring[index:] + ring[:index]
