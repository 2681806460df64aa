#!/usr/bin/python3
"""Compiles the resources and lays the named pictures out on a contact sheet."""

import argparse
import sys
from fnmatch import fnmatch
from pathlib import Path

from PIL import Image, ImageDraw

from resource_compiler.build import build, rendered_path
from resource_compiler.catalogue import Catalogue
from resource_compiler.document import Picture
from resource_compiler.errors import SourceError
from resource_compiler.shapes import Circle, fixtures_of

PROJECT = Path(__file__).resolve().parent.parent
GAP = 12
CAPTION_HEIGHT = 14
OUTLINE_COLOURS = [(255, 0, 200), (0, 200, 255), (0, 220, 60), (255, 220, 0)]


def draw_outlines(image: Image.Image, picture: Picture, zoom: float) -> None:
    pen = ImageDraw.Draw(image, "RGBA")
    for index, outline in enumerate(picture.outlines):
        colour = OUTLINE_COLOURS[index % len(OUTLINE_COLOURS)]
        paint = {"fill": (*colour, 60), "outline": colour}

        def place(x, y):
            return (outline.anchor[0] + x) * zoom, (outline.anchor[1] - y) * zoom

        for fixture in fixtures_of(outline):
            if isinstance(fixture.form, Circle):
                x, y, radius = fixture.form
                pen.ellipse([place(x - radius, y + radius), place(x + radius, y - radius)], **paint)
            else:
                for polygon in fixture.form:
                    pen.polygon([place(*point) for point in polygon], **paint)
        pen.line([place(-4, 0), place(4, 0)], colour)
        pen.line([place(0, -4), place(0, 4)], colour)


def tile_of(picture: Picture, args: argparse.Namespace) -> Image.Image:
    image = Image.open(args.built / rendered_path(picture)).convert("RGBA")
    image = Image.alpha_composite(Image.new("RGBA", image.size, args.ground), image).convert("RGB")
    image = image.resize([max(1, round(side * args.zoom)) for side in image.size], Image.LANCZOS)
    if args.outlines:
        draw_outlines(image, picture, args.zoom)

    caption = f"{picture.path.name} {picture.size[0]}x{picture.size[1]}"
    width = max(image.width, round(ImageDraw.Draw(image).textlength(caption)))
    tile = Image.new("RGB", (width, image.height + CAPTION_HEIGHT), "white")
    tile.paste(image, (0, CAPTION_HEIGHT))
    ImageDraw.Draw(tile).text((0, 0), caption, "black")
    return tile


def contact_sheet(tiles: list[Image.Image], width: int) -> Image.Image:
    places = []
    x = y = bottom = right = GAP
    for tile in tiles:
        if x > GAP and x + tile.width > width:
            x, y = GAP, bottom
        places.append((x, y))
        x += tile.width + GAP
        right, bottom = max(right, x), max(bottom, y + tile.height + GAP)
    sheet = Image.new("RGB", (right, bottom), "white")
    for tile, place in zip(tiles, places):
        sheet.paste(tile, place)
    return sheet


def matches(picture: Picture, pattern: str) -> bool:
    pattern = pattern.removesuffix(".png")
    return fnmatch(picture.path.name, pattern) or fnmatch(str(picture.path), pattern)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="+", help="globs of names or paths: 'stage2_*' 'images/fail/*'")
    parser.add_argument("-o", "--output", type=Path, default=PROJECT / "build/preview.png")
    parser.add_argument("--zoom", type=float, default=1)
    parser.add_argument("--outlines", action="store_true", help="draw the collision outlines and anchors")
    parser.add_argument("--ground", default="#c4c9d4", help="the colour behind the pictures")
    parser.add_argument("--width", type=int, default=1900, help="where a row wraps")
    parser.add_argument("--source", type=Path, default=PROJECT / "resources")
    parser.add_argument("--built", type=Path, default=PROJECT / "build/preview", help="where to compile to")
    args = parser.parse_args()
    try:
        build(args.source, args.built)
    except SourceError as error:
        sys.exit(str(error))

    pictures = Catalogue(args.source).pictures
    chosen = {each.path: each for pattern in args.patterns for each in pictures if matches(each, pattern)}
    if not chosen:
        sys.exit("no picture matches")
    contact_sheet([tile_of(picture, args) for picture in chosen.values()], args.width).save(args.output)
    print(args.output)


if __name__ == "__main__":
    main()
