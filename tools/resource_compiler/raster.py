"""Renders SVG to PNG with straight alpha that is safe to filter."""

import io
import subprocess
from pathlib import Path

import numpy as np
from PIL import Image

_BLEED_PIXELS = 2
_NEIGHBOURS = [(dy, dx) for dy in (-1, 0, 1) for dx in (-1, 0, 1) if dy or dx]


def render(drawing: bytes, target: Path) -> None:
    result = subprocess.run(["rsvg-convert"], input=drawing, capture_output=True)
    if result.returncode:
        raise ValueError(result.stderr.decode(errors="replace").strip())
    save(_bled(load(io.BytesIO(result.stdout))), target)


def load(file) -> np.ndarray:
    with Image.open(file) as image:
        return np.array(image.convert("RGBA"))


def is_opaque(pixels: np.ndarray) -> bool:
    return bool((pixels[..., 3] == 255).all())


def save(pixels: np.ndarray, target: Path) -> None:
    Image.fromarray(pixels[..., :3] if is_opaque(pixels) else pixels).save(target, "PNG")


def _bled(pixels: np.ndarray) -> np.ndarray:
    """Gives clear pixels the colour of their visible neighbours, so that filtering mixes in no black."""
    if pixels[..., 3].all():
        return pixels
    padded = np.pad(pixels, ((1, 1), (1, 1), (0, 0)))
    coloured = padded[..., 3] > 0
    inner = np.s_[1:-1, 1:-1]
    for _ in range(_BLEED_PIXELS):
        near = np.logical_or.reduce([np.roll(coloured, step, (0, 1)) for step in _NEIGHBOURS])
        rows, columns = (axis + 1 for axis in np.nonzero((near & ~coloured)[inner]))
        weights = np.stack([coloured[rows + dy, columns + dx] for dy, dx in _NEIGHBOURS])[..., None]
        colours = np.stack([padded[rows + dy, columns + dx, :3] for dy, dx in _NEIGHBOURS])
        padded[rows, columns, :3] = (colours * weights).sum(0) // weights.sum(0)
        coloured[rows, columns] = True
    return padded[inner]
