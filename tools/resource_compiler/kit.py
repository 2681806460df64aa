"""The palette and the parts that every picture may use."""

import re
from collections import ChainMap
from copy import deepcopy
from pathlib import Path
from xml.etree.ElementTree import Element

from . import macros, svg
from .errors import UniqueNames, blame

_COMMENT = re.compile(r"/\*.*?\*/", re.DOTALL)
_RULE = re.compile(r"[^{}]+\{[^}]*\}")
_CLASS = re.compile(r"\.([A-Za-z][\w-]*)")
_COLOUR = re.compile(r"\.([\w-]+)\s*\{\s*fill:\s*(#\w+);?\s*\}")
_PAINTS = ("fill", "stroke", "stop-color", "flood-color", "color")


class Kit:
    """A picture takes from the kit only what it uses, so that other edits leave its hash alone."""

    def __init__(self, folder: Path):
        self.parts: dict[str, Element] = {}
        css = "".join(path.read_text("utf-8") for path in sorted(folder.glob("*.css")))
        ids = UniqueNames("kit id")
        for path in sorted(folder.glob("*.svg")):
            with blame(path):
                root = svg.read(path)
                css += "".join(style.text or "" for style in root.iter("style"))
                macros.expand(root, (0, 0))
                for name, part in svg.identified(root):
                    ids.claim(name, path)
                    self.parts[name] = part
        css = _COMMENT.sub("", css)
        self._rules = [(set(_CLASS.findall(rule.partition("{")[0])), rule.strip()) for rule in _RULE.findall(css)]
        self._colours = dict(_COLOUR.findall(css))

    def link(self, root: Element, local_parts: dict[str, Element]) -> None:
        """Makes the tree stand alone: adds the parts and style rules it uses, and resolves colour names."""
        self._add_parts(root, ChainMap(local_parts, self.parts))
        classes = set()
        for element in root.iter():
            classes.update(element.get("class", "").split())
            for paint in _PAINTS:
                if element.get(paint) in self._colours:
                    element.set(paint, self._colours[element.get(paint)])
        rules = (rule for selected, rule in self._rules if not selected or selected & classes)
        root.insert(0, svg.make("style", text="\n".join(rules)))

    @staticmethod
    def _add_parts(root: Element, parts: ChainMap) -> None:
        present = dict(svg.identified(root))
        wanted = list(svg.references(root))
        defs = svg.make("defs")
        while wanted:
            name = wanted.pop()
            if name in present:
                continue
            if name not in parts:
                raise ValueError(f"'#{name}' is neither in this file nor in the kit")
            part = present[name] = deepcopy(parts[name])
            # An id nested in the part must not compete with the picture's own.
            for _, nested in list(svg.identified(part))[1:]:
                del nested.attrib["id"]
            defs.append(part)
            wanted.extend(svg.references(part))
        root.append(defs)
