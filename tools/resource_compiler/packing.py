"""Packs rectangles, unrotated, into as small an area as it can find."""

import math
from typing import NamedTuple

Pair = tuple[int, int]

_WIDTHS_TRIED = 48


class Packing(NamedTuple):
    width: int
    height: int
    places: list[Pair]


class _Box(NamedTuple):
    """Ordered so that the least box is the topmost, then the leftmost."""

    top: int
    left: int
    bottom: int
    right: int

    def holds(self, other: "_Box") -> bool:
        top, left, bottom, right = other
        return self.top <= top and self.left <= left and self.bottom >= bottom and self.right >= right

    def overlaps(self, other: "_Box") -> bool:
        top, left, bottom, right = other
        return self.top < bottom and top < self.bottom and self.left < right and left < self.right

    def around(self, hole: "_Box") -> list["_Box"]:
        sides = (
            self._replace(bottom=hole.top),
            self._replace(top=hole.bottom),
            self._replace(right=hole.left),
            self._replace(left=hole.right),
        )
        return [side for side in sides if side.top < side.bottom and side.left < side.right]


def pack(sizes: list[Pair], limit: int) -> Packing:
    """The tightest of the packings tried; its places are in the order of `sizes`."""
    narrowest = max(width for width, _ in sizes)
    widest = max(narrowest, 2 * math.isqrt(sum(width * height for width, height in sizes)))
    widths = {min(limit, narrowest + (widest - narrowest) * step // _WIDTHS_TRIED) for step in range(_WIDTHS_TRIED + 1)}
    orders = [sorted(range(len(sizes)), key=lambda index: -sizes[index][side]) for side in (0, 1)]
    packings = [found for width in sorted(widths) for order in orders if (found := _fill(sizes, order, width, limit))]
    if not packings:
        raise ValueError(f"the frames do not fit {limit} x {limit}")
    return min(packings, key=lambda packing: packing.width * packing.height)


def _fill(sizes: list[Pair], order: list[int], bin_width: int, bin_height: int) -> Packing | None:
    """Puts each rectangle in the topmost of the maximal free boxes that has room for it."""
    free = [_Box(0, 0, bin_height, bin_width)]
    placed = {}
    for index in order:
        width, height = sizes[index]
        rooms = [box for box in free if box.right - box.left >= width and box.bottom - box.top >= height]
        if not rooms:
            return None
        room = min(rooms)
        taken = placed[index] = _Box(room.top, room.left, room.top + height, room.left + width)
        remains = {side for box in free if box.overlaps(taken) for side in box.around(taken)}
        free = [box for box in free if not box.overlaps(taken)]
        rivals = [*free, *remains]
        free += [box for box in remains if not any(rival is not box and rival.holds(box) for rival in rivals)]
    boxes = [placed[index] for index in range(len(sizes))]
    places = [(box.left, box.top) for box in boxes]
    return Packing(max(box.right for box in boxes), max(box.bottom for box in boxes), places)
