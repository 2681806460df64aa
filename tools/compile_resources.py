#!/usr/bin/python3
"""Compiles the sources of pictures, outlines, sounds and fonts into the files the game loads."""

import argparse
import sys
from pathlib import Path

from resource_compiler.build import build
from resource_compiler.errors import SourceError


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source_dir", type=Path)
    parser.add_argument("out_dir", type=Path)
    args = parser.parse_args()
    try:
        written = build(args.source_dir, args.out_dir)
    except SourceError as error:
        sys.exit(str(error))
    print(f"resources: {len(written)} files written")


if __name__ == "__main__":
    main()
