"""Elements of our own for what SVG cannot parametrise. Each is replaced by a group of plain SVG."""

import math
from xml.etree.ElementTree import Element

from .svg import make, number, numbers, required

Size = tuple[float, float]

FAIL_SIZE = (600, 1070)
_PANEL_LEFT, _PANEL_TOP, _PANEL_WIDTH, _PANEL_HEIGHT = 80, 305, 440, 410
_LINE_HEIGHT = 1.15
_SINK = "data-sink"
_KEPT_ATTRIBUTES = ("id", "transform", "opacity")


def expand(parent: Element, size: Size) -> None:
    """Expands the macros below `parent`. Those that give no size fill `size`."""
    for index, child in enumerate(parent):
        if child.tag in _MACROS:
            group = make("g", _MACROS[child.tag](child, size))
            group.attrib = {name: child.get(name) for name in _KEPT_ATTRIBUTES if name in child.attrib}
            parent[index] = child = group
        expand(child, size)


def pressable(root: Element) -> list[Element]:
    return root.findall(f".//g[@{_SINK}]")


def press(root: Element) -> None:
    """Sinks and darkens every <face>; a picture that has none darkens as a whole."""
    if not pressable(root):
        root[:] = [make("g", *root, data_sink=0)]
    for face in pressable(root):
        face.set("transform", f"translate(0 {face.get(_SINK)})")
        face.set("filter", "url(#pressed-shade)")
    shade = make("feColorMatrix", values=".8 0 0 0 .02  0 .8 0 0 .02  0 0 .8 0 .04  0 0 0 1 0")
    region = {"filterUnits": "userSpaceOnUse", "x": -2000, "y": -2000, "width": 4000, "height": 4000}
    root.append(make("filter", shade, id="pressed-shade", color_interpolation_filters="sRGB", **region))


def _fitted(text: str, width: float, largest: float) -> float:
    """The font size at which the longest line of `text` fits `width` in the display face."""
    ems = max(sum(0.88 if ord(letter) > 0x7F else 0.5 for letter in line) for line in text.split("|"))
    return round(min(largest, width / max(ems, 1)), 1)


def _lettering(element: Element, _size: Size) -> Element:
    lines = [line.strip() for line in (element.text or "").split("|")]
    size = number(element, "size", 28)
    edge = number(element, "edge", round(1 + size / 16, 1))
    first_baseline = number(element, "y") + size * (0.35 - _LINE_HEIGHT * (len(lines) - 1) / 2)

    def layer(**paint) -> Element:
        rows = (
            make("text", text=line, x=number(element, "x"), y=round(first_baseline + row * size * _LINE_HEIGHT, 2))
            for row, line in enumerate(lines)
        )
        return make("g", *rows, **paint)

    group = make("g", class_="title", font_size=size, style=f"text-anchor:{element.get('align', 'middle')}")
    if edge:
        ink = element.get("edge-color", "dark")
        group.append(layer(fill=ink, stroke=ink, stroke_width=2 * edge, stroke_linejoin="round"))
    group.append(layer(fill=element.get("color", "paper"), stroke="none"))
    return group


def _face(element: Element, _size: Size) -> Element:
    return make("g", *element, data_sink=number(element, "sink", 4))


def _button(element: Element, size: Size) -> Element:
    width, height = number(element, "width", size[0]), number(element, "height", size[1])
    if width <= 0 or height <= 0:
        raise ValueError("this <button> needs a width and a height")
    colour = element.get("color", "green")
    ink = number(element, "ink", 4 if height >= 56 else 3)
    lip = number(element, "lip", max(3, round(height / 12)))
    face_height = height - lip
    radius = number(element, "radius", round(min(width, face_height) * 0.27))

    def slab(top: float, fill: str) -> Element:
        box = {"x": ink / 2, "y": top + ink / 2, "width": width - ink, "height": face_height - ink}
        return make("rect", **box, rx=radius, fill=fill, stroke="dark", stroke_width=ink)

    inset, gloss = ink + radius / 2, round(face_height * 0.16)
    shine = make("rect", class_="shine", x=inset, y=ink * 2, width=width - 2 * inset, height=gloss, rx=gloss / 2)
    content = make("g", *element, transform=f"translate({width / 2} {face_height / 2})")
    if label := element.get("label"):
        tallest = face_height * 0.5 / (1 + 0.6 * label.count("|"))
        content.append(
            make(
                "lettering",
                text=label,
                x=element.get("label-x"),
                y=face_height * 0.03,
                size=element.get("size", _fitted(label, width - 2 * inset, tallest)),
                color=element.get("label-color", "dark" if colour in ("paper", "pale", "sand", "gold") else "paper"),
                edge=element.get("edge", 0),
            )
        )
    face = make("face", slab(0, colour), shine, content, sink=lip)
    return make("g", slab(lip, "dark"), face, transform=f"translate({number(element, 'x')} {number(element, 'y')})")


def _polar(turns: float, x_radius: float, y_radius: float) -> str:
    return f"{math.cos(turns * math.tau) * x_radius:.1f},{math.sin(turns * math.tau) * y_radius:.1f}"


def _sunburst(element: Element, _size: Size) -> Element:
    rays, radius = int(number(element, "rays", 10)), number(element, "radius", 700)
    wedges = "".join(
        f"M0,0L{_polar((ray + 0.1) / rays, radius, radius)}L{_polar((ray + 0.55) / rays, radius, radius)}Z"
        for ray in range(rays)
    )
    place = f"translate({number(element, 'x')} {number(element, 'y')})"
    return make("path", d=wedges, fill=element.get("color", "orange"), fill_opacity=0.45, transform=place)


def _burst(element: Element, _size: Size) -> Element:
    word = (element.text or "").strip()
    width, height = number(element, "width", 190), number(element, "height", 120)
    reaches = (1, 0.74, 0.97, 0.7, 1.04, 0.72) * 4
    points = (_polar(i / len(reaches), reach * width / 2, reach * height / 2) for i, reach in enumerate(reaches))
    size = element.get("size", _fitted(word, width * 0.62, height * 0.42))
    return make(
        "g",
        make("polygon", class_="bold", points=" ".join(points), fill=element.get("ground", "paper")),
        make("lettering", text=word, size=size, color=element.get("color", "red"), edge=0),
        transform=f"translate({number(element, 'x')} {number(element, 'y')}) rotate({number(element, 'tilt', -9)})",
    )


def _fail(element: Element, _size: Size) -> Element:
    def panel(**paint) -> Element:
        return make("rect", x=3, y=3, width=_PANEL_WIDTH - 6, height=_PANEL_HEIGHT - 6, rx=14, **paint)

    scene = make("g", panel(fill=element.get("ground", "gold")), clip_path="url(#fail-panel)")
    if (rays := element.get("rays", "orange")) != "none":
        x, y = numbers(element.get("focus", "220 215"), 2)
        scene.append(make("sunburst", x=x, y=y, color=rays))
    scene.extend(child for child in element if child.tag != "burst")

    caption = required(element, "caption")
    caption_size = _fitted(caption, _PANEL_WIDTH, 26 if "|" in caption else 34)
    comic = make(
        "g",
        make("clipPath", panel(), id="fail-panel"),
        scene,
        panel(fill="none", stroke="dark", stroke_width=6),
        *element.findall("burst"),
        make("lettering", text=caption, x=_PANEL_WIDTH / 2, y=_PANEL_HEIGHT + 37, size=caption_size, edge=0),
        transform=f"translate({_PANEL_LEFT} {_PANEL_TOP})",
    )
    return make("g", make("rect", width=FAIL_SIZE[0], height=FAIL_SIZE[1], fill="night"), comic)


_MACROS = {
    "burst": _burst,
    "button": _button,
    "face": _face,
    "fail": _fail,
    "lettering": _lettering,
    "sunburst": _sunburst,
}
