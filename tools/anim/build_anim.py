#!/usr/bin/env python3
"""Builds the sprite-animation files and their sheets from the readable sources in assets/anim/.

Each <name>.json there describes one file: its modules (pictures: an SVG of assets/anim/, or "@block:N", the
block art of colour N) and its animations, each a list of layers with key frames. A key names the frame "f"
and whatever changes there (x, y, s or sx/sy, rot, a for alpha, tint, flip, lt/rt/lb/rb corner offsets,
tag); what a key leaves out it keeps from the key before. "ease" shapes the way into a key (the builder
writes the in-between keys, since the file itself only blends straight). "hide" ends the layer's span at a
key. A layer may stand for many: "ring" or "grid" repeats it at each place, each later by "delay" frames; a key
marked "together" comes at the same frame for every copy, after the last copy's delay (a cover that must stay
whole until its end).

Writes <out>/dunmerrow/anim/<name>.spb in the game's binary animation layout and <name>.png, its sheet.
"""
import base64
import json
import math
import os
import struct
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
import blocks  # noqa: E402

TWIST = 131072


def i32(v):
    return struct.pack("<i", int(v))


def fx(v):
    return i32(round(v * 1024))


def text(s):
    data = s.encode("utf-8")
    n, out = len(data), bytearray()
    while True:
        low = n & 0x7F
        n >>= 7
        out.append(low | (0x80 if n else 0))
        if not n:
            return bytes(out) + data


def colour(tint, alpha):
    r, g, b = (int(tint[i:i + 2], 16) for i in (1, 3, 5))
    return ((255 - r) << 24) | ((255 - g) << 16) | ((255 - b) << 8) | (int(alpha) & 255)


EASES = {
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: 1 - (1 - t) ** 2,
    "inout": lambda t: 3 * t * t - 2 * t * t * t,
    "back": lambda t: 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2,
    "bounce": lambda t: 1 - abs(math.cos(t * math.pi * 1.5)) * (1 - t),
}
FIELDS = ["x", "y", "sx", "sy", "rot", "a", "lt", "rt", "lb", "rb"]
START = {"x": 0, "y": 0, "sx": 1, "sy": 1, "rot": 0, "a": 255, "lt": [0, 0], "rt": [0, 0], "lb": [0, 0],
         "rb": [0, 0], "tint": "#FFFFFF", "flip": 0, "tag": 0}


def blend(a, b, t):
    if isinstance(a, list):
        return [p + (q - p) * t for p, q in zip(a, b)]
    return a + (b - a) * t


def full_keys(keys, offset, place, last_offset=0):
    """Each key with every field, moved by the layer's delay and place."""
    state, out = dict(START), []
    for key in keys:
        key = dict(key)
        if "s" in key:
            key["sx"] = key["sy"] = key.pop("s")
        state = {**state, **{k: v for k, v in key.items() if k in START}}
        moved = last_offset if key.get("together") else offset
        out.append({**state, "f": key["f"] + moved, "ease": key.get("ease", "linear"), "hide": key.get("hide", False)})
    if offset > 0:
        out.insert(0, {**out[0], "f": 0, "ease": "linear", "hide": False})  # waits for its turn as it starts
    for k in out:
        k["x"] += place[0]
        k["y"] += place[1]
    return out


def ticks_of(keys):
    """Key ticks, with in-between keys every two frames where a key eases in."""
    ticks = []
    for n, key in enumerate(keys):
        if n and key["ease"] != "linear" and not keys[n - 1]["hide"]:
            prev, ease = keys[n - 1], EASES[key["ease"]]
            span = key["f"] - prev["f"]
            for f in range(prev["f"] + 2, key["f"], 2):
                t = ease((f - prev["f"]) / span)
                ticks.append({**{k: blend(prev[k], key[k], t) for k in FIELDS}, "f": f, "tint": prev["tint"],
                              "flip": prev["flip"], "tag": prev["tag"], "link": True})
        ticks.append({**key, "link": not key["hide"] and n + 1 < len(keys)})
    return ticks


def places(layer):
    if "ring" in layer:
        r = layer["ring"]
        return [((r["radius"] * math.cos(math.radians(r.get("start", 90) - 360 / r["count"] * i)),
                  r["radius"] * math.sin(math.radians(r.get("start", 90) - 360 / r["count"] * i))), i)
                for i in range(r["count"])]
    if "grid" in layer:
        g = layer["grid"]
        w, step = g["radius"] * math.sqrt(3), g["radius"] * 1.5
        cells = []
        for row in range(g["rows"]):
            for col in range(g["cols"]):
                x = (col - (g["cols"] - 1) / 2) * w + (w / 2 if row % 2 else 0)
                y = (row - (g["rows"] - 1) / 2) * step
                order = (col + row) if g.get("order") == "diagonal" else math.hypot(x, y) / w
                cells.append(((x, y), order))
        return cells
    return [((0, 0), 0)]


def expand(layer, module_ids):
    out = []
    cells = places(layer)
    last_offset = max(round(order * layer.get("delay", 0)) for _, order in cells)
    for n, (place, order) in enumerate(cells):
        modules = layer.get("modules", [layer.get("module")])
        name = modules[n % len(modules)]
        offset = round(order * layer.get("delay", 0))
        keys = full_keys(layer["keys"], offset, place, last_offset)
        out.append((module_ids[name], layer.get("twist", False), ticks_of(keys)))
    return out


def tick_bytes(t, twist):
    flags = (1 if t["link"] else 0) | (2 if t["flip"] & 1 else 0) | (4 if t["flip"] & 2 else 0)
    b = (i32(0) + i32(t["f"]) + fx(t["x"]) + fx(t["y"]) + fx(t["sx"]) + fx(t["sy"]) + fx(t["rot"]) + i32(0) +
         struct.pack("<I", colour(t["tint"], max(0, min(255, round(t["a"]))))) + i32(t["tag"]) + i32(flags))
    if twist:
        for corner in ("lt", "rt", "lb", "rb"):
            b += fx(t[corner][0]) + fx(t[corner][1])
    return b


def module_svg(src, folder):
    if src.startswith("@block:"):
        n = int(src.split(":")[1])
        return blocks.block(blocks.COLOURS[n], blocks.EMBLEMS[n])
    with open(os.path.join(folder, src), encoding="utf-8") as f:
        return f.read()


# The widest sheet: with the border the game's renderer puts around it, it still fits on one of its texture pages
# of 1024 pixels, beside the other art of a screen.
SHEET_WIDTH = 1022


def pack(modules):
    """Shelf packing into a sheet at most SHEET_WIDTH wide and no wider or taller than its rows; answers the
    sheet size."""
    x = y = shelf = width = 0
    for m in modules:
        if x + m["w"] + 2 > SHEET_WIDTH:
            x, y, shelf = 0, y + shelf + 2, 0
        m["x"], m["y"] = x + 1, y + 1
        x += m["w"] + 2
        width = max(width, x)
        shelf = max(shelf, m["h"])
    return width, y + shelf + 2


def build(source, folder, out):
    with open(source, encoding="utf-8") as f:
        spec = json.load(f)
    name = os.path.splitext(os.path.basename(source))[0]
    modules = spec["modules"]
    ids = {m["name"]: 10001 + n for n, m in enumerate(modules)}
    width, height = pack(modules)

    body = bytearray(bytes(12) + i32(len(modules)))
    for m in modules:
        px, py = m.get("pivot", [m["w"] / 2, m["h"] / 2])
        body += i32(0) + i32(ids[m["name"]]) + i32(m["x"]) + i32(m["y"]) + i32(m["w"]) + i32(m["h"])
        body += i32(px) + i32(py) + bytes(8)
    body += bytes(4) + i32(0) + bytes(4) + i32(0)
    body += bytes(4) + i32(len(spec["animations"]))
    for anim in spec["animations"]:
        layers = [entry for layer in anim["layers"] for entry in expand(layer, ids)]
        body += i32(0) + i32(anim["id"]) + i32(anim["fps"]) + i32(len(layers))
        for module, twist, ticks in layers:
            body += i32(module + (TWIST if twist else 0)) + i32(len(ticks))
            for t in ticks:
                body += tick_bytes(t, twist)
    body += bytes(4) + i32(0) + text(name + ".png")
    scripts = spec.get("scripts", {})
    body += bytes(4) + i32(len(scripts))
    for k, v in scripts.items():
        body += text(k) + text(v)
    body += bytes(4) + i32(0) + i32(0) + i32(len(spec["animations"]))
    for anim in spec["animations"]:
        body += i32(anim["id"]) + text(anim["name"])
    body += bytes(4) + i32(width) + i32(height)

    target = os.path.join(out, "dunmerrow", "anim")
    os.makedirs(target, exist_ok=True)
    with open(os.path.join(target, name + ".spb"), "wb") as f:
        f.write(body)

    images = "".join(
        f'<image x="{m["x"]}" y="{m["y"]}" width="{m["w"]}" height="{m["h"]}" preserveAspectRatio="none" '
        f'href="data:image/svg+xml;base64,{base64.b64encode(module_svg(m["svg"], folder).encode()).decode()}"/>'
        for m in modules)
    sheet = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
             f'viewBox="0 0 {width} {height}">{images}</svg>')
    svg_path = os.path.join(target, name + ".sheet.svg")
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(sheet)
    subprocess.run(["rsvg-convert", "-o", os.path.join(target, name + ".png"), svg_path], check=True)
    os.remove(svg_path)


def main():
    folder, out = sys.argv[1], sys.argv[2]
    for entry in sorted(os.listdir(folder)):
        if entry.endswith(".json"):
            build(os.path.join(folder, entry), folder, out)


if __name__ == "__main__":
    main()
