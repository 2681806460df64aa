"""Runs jobs in parallel, skipping those whose outputs were made from the same content before."""

import hashlib
import json
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from importlib import import_module
from pathlib import Path

from .errors import SourceError, blame


def digest(*contents) -> str:
    return hashlib.sha256(repr(contents).encode()).hexdigest()


@dataclass
class Job:
    """Calls `function` ("module.name") with the arguments, then the outputs' paths.

    The function is named, not imported, so that a run loads only the libraries it has work for.
    """

    source: Path
    outputs: list[str]
    key: str
    function: str
    arguments: tuple

    def run(self, out_dir: Path) -> None:
        module, name = self.function.split(".")
        targets = [out_dir / output for output in self.outputs]
        targets[0].parent.mkdir(parents=True, exist_ok=True)
        with blame(self.source):
            getattr(import_module(f".{module}", __package__), name)(*self.arguments, *targets)


class Ledger:
    """Records which key each output was made from, and which state of the sources was last built whole."""

    def __init__(self, out_dir: Path, file: Path):
        self._out_dir, self._file = out_dir, file
        try:
            self._state, self._keys = json.loads(file.read_text())
        except (OSError, ValueError):
            self._state, self._keys = None, {}

    def is_at(self, state: str) -> bool:
        return state == self._state and all((self._out_dir / output).exists() for output in self._keys)

    def update(self, state: str, *stages: list[Job]) -> list[str]:
        """Runs the outdated jobs, a stage at a time, and returns what they wrote."""
        self._remove_all_but({output for stage in stages for job in stage for output in job.outputs})
        due = [[job for job in stage if not self._is_fresh(job)] for stage in stages]
        written = [output for stage in due for job in stage for output in job.outputs]
        # Should the run be killed, no half-written file may pass for a fresh one.
        self._keys.update(dict.fromkeys(written))
        self._save(None)
        try:
            for stage in filter(None, due):
                self._run(stage)
        except SourceError:
            self._save(None)
            raise
        self._save(state)
        return written

    def _is_fresh(self, job: Job) -> bool:
        return all(self._keys.get(output) == job.key and (self._out_dir / output).exists() for output in job.outputs)

    def _remove_all_but(self, outputs: set[str]) -> None:
        for stale in self._keys.keys() - outputs:
            (self._out_dir / stale).unlink(missing_ok=True)
            del self._keys[stale]

    def _run(self, jobs: list[Job]) -> None:
        faults = []
        with ProcessPoolExecutor() as pool:
            for job, future in [(job, pool.submit(job.run, self._out_dir)) for job in jobs]:
                try:
                    future.result()
                    self._keys.update(dict.fromkeys(job.outputs, job.key))
                except SourceError as fault:
                    faults.append(str(fault))
        if faults:
            raise SourceError("\n".join(dict.fromkeys(faults)))

    def _save(self, state: str | None) -> None:
        self._state = state
        self._file.parent.mkdir(parents=True, exist_ok=True)
        self._file.write_text(json.dumps([state, self._keys]))
