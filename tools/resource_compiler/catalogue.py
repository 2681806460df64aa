"""Everything that a source tree defines, read and checked for clashes."""

import tomllib
from pathlib import Path, PurePosixPath

from .document import Document, Outline, Picture
from .errors import UniqueNames, blame
from .kit import Kit

INDEX = "resources.toml"


class Catalogue:
    def __init__(self, source_dir: Path):
        self.index = source_dir / INDEX
        with blame(self.index):
            index = tomllib.loads(self.index.read_text("utf-8"))
        self.fonts = {name: Path(file) for name, file in index.get("fonts", {}).items()}
        self.sheets: dict[str, list[Picture]] = {f"plists/plist_{name}": [] for name in index.get("sheets", [])}
        self.shape_files: dict[str, list[Outline]] = {name: [] for name in index.get("shape_files", [])}
        self.recipes = sorted(source_dir.glob("sounds/*.toml"))
        self.pictures: list[Picture] = []
        self._images, self._frames, self._shapes = UniqueNames("image"), UniqueNames("frame"), UniqueNames("shape")

        kit = Kit(source_dir / "kit")
        for source in sorted(source_dir.rglob("*.svg")):
            folder = PurePosixPath(source.parent.relative_to(source_dir))
            if folder.parts[:1] == ("kit",):
                continue
            with blame(source):
                document = Document(source, folder, kit)
                for outline in document.outlines:
                    self._add_outline(outline)
                if folder.name != "box2d_plists":
                    for picture in document.pictures:
                        self._add_picture(picture)

    def _add_picture(self, picture: Picture) -> None:
        path = picture.path
        if str(path.parent) in self.sheets:
            self._frames.claim(path.name, picture.source)
            self.sheets[str(path.parent)].append(picture)
        elif path.parts[0] == "images" and ".." not in path.parts:
            self._images.claim(str(path), picture.source)
        else:
            raise ValueError(f"'{path}' is neither under images/ nor in a sheet that {INDEX} lists")
        self.pictures.append(picture)

    def _add_outline(self, outline: Outline) -> None:
        if outline.file not in self.shape_files:
            raise ValueError(f"{INDEX} lists no shape file '{outline.file}'")
        self._shapes.claim(outline.name, outline.source)
        self.shape_files[outline.file].append(outline)
