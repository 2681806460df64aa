"""Packs rendered frames into one texture and writes its frame list."""

import plistlib
from pathlib import Path

import numpy as np

from . import raster
from .packing import Packing, pack

_LARGEST_SIDE = 4096
# Each frame's edge is repeated outward, so that filtering never reads a neighbour.
_EXTRUSION = 1
_PADDING = 1


def write_sheet(files: list[Path], texture: Path, frame_list: Path) -> None:
    frames = [raster.load(file) for file in files]
    border = 2 * _EXTRUSION + _PADDING
    cells = [(frame.shape[1] + border, frame.shape[0] + border) for frame in frames]
    packing = pack(cells, _LARGEST_SIDE) if cells else Packing(1 + _PADDING, 1 + _PADDING, [])

    pixels = np.zeros((packing.height - _PADDING, packing.width - _PADDING, 4), np.uint8)
    entries = {}
    for file, frame, (x, y) in zip(files, frames, packing.places):
        extruded = np.pad(frame, ((_EXTRUSION,) * 2, (_EXTRUSION,) * 2, (0, 0)), "edge")
        pixels[y : y + extruded.shape[0], x : x + extruded.shape[1]] = extruded
        entries[file.name] = {
            "x": x + _EXTRUSION,
            "y": y + _EXTRUSION,
            "width": frame.shape[1],
            "height": frame.shape[0],
            "opaque": raster.is_opaque(frame),
        }
    raster.save(pixels, texture)
    frame_list.write_bytes(plistlib.dumps({"texture": texture.name, "frames": entries}, sort_keys=False))
