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


def main():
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
