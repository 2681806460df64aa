"""Plans the jobs that turn a source tree into the game's resources."""

import shutil
from pathlib import Path
from typing import Iterable, Iterator

from .catalogue import Catalogue
from .document import Picture
from .errors import blame
from .jobs import Job, Ledger, digest

_CACHE = ".cache"


def build(source_dir: Path, out_dir: Path) -> list[str]:
    """Brings `out_dir` up to date and returns the files written. Raises SourceError on a bad source."""
    modules = set(Path(__file__).parent.glob("*.py"))
    sound_modules = {module for module in modules if module.name.startswith(("sound", "synth"))}
    code, sound_code = _digest_files(modules - sound_modules), _digest_files(sound_modules)

    ledger = Ledger(out_dir, out_dir / _CACHE / "ledger.json")
    sources = [path for path in source_dir.rglob("*") if path.is_file()]
    names = sorted(str(path.relative_to(source_dir)) for path in sources)
    state = digest(code, sound_code, names, _digest_files(sources))
    if ledger.is_at(state):
        return []

    catalogue = Catalogue(source_dir)
    # Sounds go first because the music is the longest job; sheets last because they read rendered frames.
    independent = [
        *_sound_jobs(catalogue, sound_code),
        *_picture_jobs(catalogue, code),
        *_shape_jobs(catalogue, code),
        *_font_jobs(catalogue),
    ]
    return ledger.update(state, independent, list(_sheet_jobs(catalogue, code, out_dir)))


def rendered_path(picture: Picture) -> str:
    """Where the picture's own PNG goes; a frame's is kept only for packing."""
    return f"{picture.path}.png" if picture.path.parts[0] == "images" else f"{_CACHE}/{picture.path}.png"


def copy_file(source: Path, target: Path) -> None:
    shutil.copyfile(source, target)


def _digest_files(paths: Iterable[Path]) -> str:
    return digest([path.read_bytes() for path in sorted(paths)])


def _sound_jobs(catalogue: Catalogue, code: str) -> Iterator[Job]:
    for recipe in sorted(catalogue.recipes, key=lambda path: -path.stat().st_size):
        key = digest(code, recipe.read_bytes())
        yield Job(recipe, [f"sounds/{recipe.stem}"], key, "sound.compile_sound", (recipe,))


def _picture_jobs(catalogue: Catalogue, code: str) -> Iterator[Job]:
    for picture in catalogue.pictures:
        key = digest(code, picture.drawing)
        yield Job(picture.source, [rendered_path(picture)], key, "raster.render", (picture.drawing,))


def _shape_jobs(catalogue: Catalogue, code: str) -> Iterator[Job]:
    for name, outlines in catalogue.shape_files.items():
        key = digest(code, [(each.name, each.size, each.anchor, each.geometry) for each in outlines])
        yield Job(catalogue.index, [f"box2d_plists/box2d_plist_{name}.plist"], key, "shapes.write_file", (outlines,))


def _font_jobs(catalogue: Catalogue) -> Iterator[Job]:
    for name, file in catalogue.fonts.items():
        with blame(catalogue.index):
            key = digest(str(file), file.stat().st_size, file.stat().st_mtime_ns)
        yield Job(catalogue.index, [f"fonts/{name}"], key, "build.copy_file", (file,))


def _sheet_jobs(catalogue: Catalogue, code: str, out_dir: Path) -> Iterator[Job]:
    for sheet, frames in catalogue.sheets.items():
        key = digest(code, [(frame.path.name, frame.drawing) for frame in frames])
        files = [out_dir / rendered_path(frame) for frame in frames]
        outputs = [f"{sheet}.png", f"{sheet}.plist"]
        yield Job(catalogue.index.parent / sheet, outputs, key, "sheet.write_sheet", (files,))
