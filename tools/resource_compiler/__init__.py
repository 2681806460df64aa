"""Turns resources/ into the files the game loads; resources/README.md describes the sources."""
