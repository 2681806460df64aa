"""Small helpers over ElementTree. Namespaces are dropped on reading, so sources need not declare them."""

import re
from pathlib import Path
from typing import Iterator
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

_URL = re.compile(r"""url\(\s*['"]?#([^)'"\s]+)""")


def read(path: Path) -> Element:
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise ValueError(f"broken SVG: {error}") from error
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
        element.attrib = {name.rpartition("}")[2]: value for name, value in element.items()}
    if root.tag != "svg":
        raise ValueError("the root element must be <svg>")
    return root


def make(tag: str, *children: Element, text: str | None = None, **attributes) -> Element:
    """A new element. `font_size` stands for font-size and `class_` for class; None is left out."""
    element = Element(tag)
    for name, value in attributes.items():
        if value is not None:
            element.set(name.rstrip("_").replace("_", "-"), str(value))
    element.text = text
    element.extend(children)
    return element


def required(element: Element, name: str) -> str:
    if name not in element.attrib:
        raise ValueError(f"<{element.tag}> needs a '{name}'")
    return element.attrib[name]


def number(element: Element, name: str, default: float | None = 0) -> float:
    """A numeric attribute; with None for a default it is required."""
    return float(required(element, name) if default is None else element.get(name, default))


def numbers(text: str, count: int) -> list[float]:
    values = [float(word) for word in text.replace(",", " ").split()]
    if len(values) != count:
        raise ValueError(f"'{text}' should be {count} numbers")
    return values


def identified(root: Element) -> Iterator[tuple[str, Element]]:
    return ((element.get("id"), element) for element in root.iter() if "id" in element.attrib)


def referenced_id(element: Element) -> str:
    href = required(element, "href")
    if not href.startswith("#"):
        raise ValueError(f"href '{href}' must be an #id of this file or of the kit")
    return href[1:]


def references(root: Element) -> Iterator[str]:
    """The ids that the tree names in an href or a url()."""
    for element in root.iter():
        if "href" in element.attrib:
            yield referenced_id(element)
        yield from _URL.findall(" ".join([*element.attrib.values(), element.text or ""]))
