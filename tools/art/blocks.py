#!/usr/bin/env python3
"""Builds the block art: a glossy hexagon for each of the nine piece colours, each with its own emblem, so that
pieces differ without colour. Writes <out>/blocks/block_<n>.svg (n = 0..8) and the shared shapes."""
import math
import os
import sys

COLOURS = ["#FF5D73", "#FFC933", "#2FC6F6", "#FF8A2B", "#A6E84A", "#B98CFF", "#19B88A", "#FFB3DC", "#4D6BFF"]
# Emblems drawn in a 100 x 100 box around (50, 50).
EMBLEMS = [
    # heart
    "M50 68 C30 54 26 44 32 37 C38 30 47 33 50 40 C53 33 62 30 68 37 C74 44 70 54 50 68 Z",
    # star
    "M50 28 L56 43 L72 44 L60 54 L64 70 L50 61 L36 70 L40 54 L28 44 L44 43 Z",
    # drop
    "M50 28 C58 40 66 49 66 57 C66 66 58 72 50 72 C42 72 34 66 34 57 C34 49 42 40 50 28 Z",
    # triangle
    "M50 30 L70 66 L30 66 Z",
    # club
    "M50 30 C57 30 61 36 59 42 C66 39 72 44 71 51 C70 58 61 60 56 55 L58 68 L42 68 L44 55 C39 60 30 58 29 51 "
    "C28 44 34 39 41 42 C39 36 43 30 50 30 Z",
    # moon
    "M56 28 C42 30 33 41 34 53 C35 65 46 73 58 72 C51 68 46 60 46 50 C46 40 50 33 56 28 Z",
    # diamond
    "M50 28 L68 50 L50 72 L32 50 Z",
    # flower
    "M50 36 C54 26 66 30 62 40 C72 36 76 48 66 50 C76 52 72 64 62 60 C66 70 54 74 50 64 C46 74 34 70 38 60 "
    "C28 64 24 52 34 50 C24 48 28 36 38 40 C34 30 46 26 50 36 Z",
    # bolt
    "M54 27 L36 53 L48 53 L44 73 L64 45 L52 45 Z",
]


def hexagon(cx, cy, r):
    pts = []
    for i in range(6):
        a = math.radians(60 * i - 30)
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return " ".join(pts)


def flat_hexagon(cx, cy, r):
    """A hexagon with flat top and bottom: the board's cells stand in columns, odd columns half a row lower."""
    return " ".join(f"{cx + r * math.cos(math.radians(60 * i)):.2f},{cy + r * math.sin(math.radians(60 * i)):.2f}"
                    for i in range(6))


FLAT_VIEW = 'width="100" height="88" viewBox="0 5 100 90"'


def shade(hex_colour, k):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    if k < 0:
        r, g, b = (int(c * (1 + k)) for c in (r, g, b))
    else:
        r, g, b = (int(c + (255 - c) * k) for c in (r, g, b))
    return f"#{r:02X}{g:02X}{b:02X}"


def block(colour, emblem):
    dark, light = shade(colour, -0.28), shade(colour, 0.35)
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
  <defs>
    <linearGradient id="body" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{colour}"/>
    </linearGradient>
  </defs>
  <polygon points="{hexagon(50, 53, 47)}" fill="{dark}"/>
  <polygon points="{hexagon(50, 49, 46)}" fill="url(#body)"/>
  <path d="M20 30 L50 13 L80 30 L80 36 L50 20 L20 36 Z" fill="#FFFFFF" fill-opacity="0.35"/>
  <g transform="translate(50 50) scale(0.62) translate(-50 -50)">
    <path d="{emblem}" fill="{dark}" fill-opacity="0.85"/>
  </g>
</svg>
"""


# The 30 skins: a material (how the body is lit) and a motif (what lies on it), richer as the grade rises.
MATERIALS = ["gloss", "matte", "candy", "glass", "metal", "jewel"]
MOTIFS = ["emblem", "ring", "dots", "stripes", "star"]


def skin(colour, emblem, number):
    material, motif = MATERIALS[number % 6], MOTIFS[(number // 6) % 5]
    dark, light, pale = shade(colour, -0.3), shade(colour, 0.4), shade(colour, 0.7)
    body = {"gloss": f'<stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{colour}"/>',
            "matte": f'<stop offset="0" stop-color="{colour}"/><stop offset="1" stop-color="{colour}"/>',
            "candy": f'<stop offset="0" stop-color="{pale}"/><stop offset="0.5" stop-color="{colour}"/><stop offset="1" stop-color="{dark}"/>',
            "glass": f'<stop offset="0" stop-color="{pale}" stop-opacity="0.9"/><stop offset="1" stop-color="{colour}" stop-opacity="0.75"/>',
            "metal": f'<stop offset="0" stop-color="{pale}"/><stop offset="0.45" stop-color="{colour}"/><stop offset="0.55" stop-color="{dark}"/><stop offset="1" stop-color="{light}"/>',
            "jewel": f'<stop offset="0" stop-color="{light}"/><stop offset="0.6" stop-color="{colour}"/><stop offset="1" stop-color="{dark}"/>'}[material]
    decoration = {
        "emblem": f'<g transform="translate(50 50) scale(0.62) translate(-50 -50)"><path d="{emblem}" fill="{dark}" fill-opacity="0.85"/></g>',
        "ring": f'<circle cx="50" cy="50" r="20" fill="none" stroke="{pale}" stroke-width="6" stroke-opacity="0.8"/>'
                f'<g transform="translate(50 50) scale(0.3) translate(-50 -50)"><path d="{emblem}" fill="{dark}"/></g>',
        "dots": "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{pale}" fill-opacity="0.75"/>'
                        for x, y in ((35, 38), (65, 38), (50, 50), (35, 62), (65, 62))),
        "stripes": f'<path d="M25 40 L75 30 M25 55 L75 45 M25 70 L75 60" stroke="{pale}" stroke-width="5" stroke-opacity="0.6" stroke-linecap="round"/>'
                   f'<g transform="translate(50 50) scale(0.4) translate(-50 -50)"><path d="{emblem}" fill="{dark}"/></g>',
        "star": f'<path d="M50 26 L56 42 L73 43 L60 53 L64 70 L50 60 L36 70 L40 53 L27 43 L44 42 Z" fill="{pale}" fill-opacity="0.9"/>'
                f'<g transform="translate(50 50) scale(0.28) translate(-50 -50)"><path d="{emblem}" fill="{dark}"/></g>'}[motif]
    rim = f'<polygon points="{flat_hexagon(50, 48, 46)}" fill="none" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="2"/>' \
        if number >= 12 else ""
    sparkle = '<circle cx="30" cy="28" r="4" fill="#FFFFFF" fill-opacity="0.9"/>' if number >= 18 else ""
    return f"""<svg xmlns="http://www.w3.org/2000/svg" {FLAT_VIEW}>
  <defs><linearGradient id="body" x1="0" y1="0" x2="0.2" y2="1">{body}</linearGradient></defs>
  <polygon points="{flat_hexagon(50, 52, 47)}" fill="{dark}"/>
  <polygon points="{flat_hexagon(50, 48, 46)}" fill="url(#body)"/>
  <path d="M30 12 L70 12 L78 24 L22 24 Z" fill="#FFFFFF" fill-opacity="0.3"/>
  {decoration}{rim}{sparkle}
</svg>
"""


def board_cells(out):
    with open(os.path.join(out, "block_in.svg"), "w", encoding="utf-8") as f:
        f.write(f"""<svg xmlns="http://www.w3.org/2000/svg" {FLAT_VIEW}>
  <polygon points="{flat_hexagon(50, 50, 47)}" fill="#161148" stroke="#4B3BB0" stroke-width="4"/>
  <polygon points="{flat_hexagon(50, 52, 38)}" fill="#0F0B36" fill-opacity="0.6"/>
</svg>
""")
    with open(os.path.join(out, "block_lock 1.svg"), "w", encoding="utf-8") as f:
        f.write(f"""<svg xmlns="http://www.w3.org/2000/svg" {FLAT_VIEW}>
  <polygon points="{flat_hexagon(50, 50, 47)}" fill="#5D4FA8" stroke="#7B6CC9" stroke-width="3"/>
  <rect x="38" y="47" width="24" height="20" rx="4" fill="#2C2270"/>
  <path d="M42 47 L42 41 A8 8 0 0 1 58 41 L58 47" fill="none" stroke="#2C2270" stroke-width="5"/>
</svg>
""")
    with open(os.path.join(out, "mini_back.svg"), "w", encoding="utf-8") as f:
        f.write(f"""<svg xmlns="http://www.w3.org/2000/svg" {FLAT_VIEW}>
  <polygon points="{flat_hexagon(50, 50, 47)}" fill="#2A2070" fill-opacity="0.7"/>
</svg>
""")


def main():
    skins = os.path.join(sys.argv[1], "block1106")
    os.makedirs(skins, exist_ok=True)
    for number in range(30):
        for n, (colour, emblem) in enumerate(zip(COLOURS, EMBLEMS)):
            with open(os.path.join(skins, f"block_{number + 1}_{n + 1}.svg"), "w", encoding="utf-8") as f:
                f.write(skin(colour, emblem, number))
    board_cells(skins)
    org = os.path.join(sys.argv[1], "blockorg")
    os.makedirs(org, exist_ok=True)
    board_cells(org)
    out = os.path.join(sys.argv[1], "blocks")
    os.makedirs(out, exist_ok=True)
    for n, (colour, emblem) in enumerate(zip(COLOURS, EMBLEMS)):
        with open(os.path.join(out, f"block_{n}.svg"), "w", encoding="utf-8") as f:
            f.write(block(colour, emblem))
    with open(os.path.join(out, "hexa_empty.svg"), "w", encoding="utf-8") as f:
        f.write(f"""<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
  <polygon points="{hexagon(50, 50, 47)}" fill="#1B1550" stroke="#4A3AA8" stroke-width="3"/>
</svg>
""")
    with open(os.path.join(out, "hexa_soft.svg"), "w", encoding="utf-8") as f:
        f.write(f"""<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
  <polygon points="{hexagon(50, 50, 48)}" fill="#6A55D8" fill-opacity="0.22"/>
</svg>
""")


if __name__ == "__main__":
    main()
