"""A fault in a source is a ValueError until it is known which file to blame."""

from contextlib import contextmanager
from pathlib import Path


class SourceError(Exception):
    """A bad source; the message starts with the file's name."""


@contextmanager
def blame(source: Path):
    try:
        yield
    except (ValueError, OSError) as error:
        raise SourceError(f"{source}: error: {error}") from error


class UniqueNames:
    """Remembers which file defined each name, and refuses a second definition."""

    def __init__(self, kind: str):
        self._kind = kind
        self._owners: dict[str, Path] = {}

    def claim(self, name: str, source: Path) -> None:
        if name in self._owners:
            raise ValueError(f"{self._kind} '{name}' is already defined in {self._owners[name]}")
        self._owners[name] = source
