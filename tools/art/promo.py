#!/usr/bin/env python3
"""Builds the pictures that the stand-in server serves: the invented games of the offer wall, each with its
four pictures (poster, square icon "_i", long banner "_l", animation strip "_a"), and the event banners
(large and small). Writes <out>/*.svg and, through rsvg-convert, <out>/*.png."""
import math
import os
import subprocess
import sys

# The invented games: a file stem, a title, two colours and a motif.
GAMES = [
    ("orbit_bakery", "Orbit Bakery", "#FF8A2B", "#FFC933", "donut"),
    ("tidal_tiles", "Tidal Tiles", "#2FC6F6", "#4D6BFF", "wave"),
    ("moss_and_maze", "Moss &amp; Maze", "#19B88A", "#A6E84A", "maze"),
    ("lantern_post", "Lantern Post", "#B98CFF", "#FF5D73", "lantern"),
]
FONT = "font-family=\"Quicksand\" font-weight=\"700\""


def motif(kind, cx, cy, r, phase=0.0):
    """The game's emblem, centred at (cx, cy) with radius r; phase turns it for the animation strip."""
    if kind == "donut":
        sprinkles = "".join(
            f'<rect x="{cx + r * 0.62 * math.cos(a + phase) - r * 0.05:.1f}" '
            f'y="{cy + r * 0.62 * math.sin(a + phase) - r * 0.14:.1f}" width="{r * 0.1:.1f}" '
            f'height="{r * 0.28:.1f}" rx="{r * 0.05:.1f}" fill="{c}" '
            f'transform="rotate({math.degrees(a + phase) + 40:.0f} {cx + r * 0.62 * math.cos(a + phase):.1f} '
            f'{cy + r * 0.62 * math.sin(a + phase):.1f})"/>'
            for a, c in zip([i * math.pi / 4 for i in range(8)], ["#FFFFFF", "#4D6BFF", "#19B88A", "#FFFFFF"] * 2))
        return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#F4C07A"/>'
                f'<circle cx="{cx}" cy="{cy}" r="{r * 0.86:.1f}" fill="#FF6FA8"/>'
                f'{sprinkles}<circle cx="{cx}" cy="{cy}" r="{r * 0.3:.1f}" fill="#3B2A8C"/>')
    if kind == "wave":
        shift = r * 0.5 * math.sin(phase)
        waves = "".join(
            f'<path d="M{cx - r:.1f},{cy + dy:.1f} q{r * 0.5:.1f},{-r * 0.35 + shift * 0.2:.1f} {r:.1f},0 '
            f't{r:.1f},0" fill="none" stroke="#FFFFFF" stroke-width="{r * 0.16:.1f}" stroke-linecap="round" '
            f'opacity="{op}"/>' for dy, op in ((-r * 0.35, 1), (r * 0.05, 0.8), (r * 0.45, 0.6)))
        return (f'<rect x="{cx - r}" y="{cy - r}" width="{2 * r}" height="{2 * r}" rx="{r * 0.35:.1f}" '
                f'fill="#1E9BD7"/>{waves}')
    if kind == "maze":
        cell = r / 2.5  # five cells across the emblem
        walls = []
        grid = ["11111", "10001", "10101", "10100", "11111"]
        for y, row in enumerate(grid):
            for x, ch in enumerate(row):
                if ch == "1":
                    walls.append(f'<rect x="{cx - r + x * cell:.1f}" y="{cy - r + y * cell:.1f}" '
                                 f'width="{cell - 3:.1f}" height="{cell - 3:.1f}" rx="4" fill="#0F7A5B"/>')
        bx = cx - r + cell * (1.5 + 2 * (int(phase * 2) % 2)) - 1.5
        return (f'<rect x="{cx - r - 6}" y="{cy - r - 6}" width="{2 * r + 9}" height="{2 * r + 9}" rx="14" '
                f'fill="#DFF7C7"/>{"".join(walls)}<circle cx="{bx:.1f}" cy="{cy - r + cell * 1.5 - 1.5:.1f}" '
                f'r="{cell * 0.35:.1f}" fill="#FF5D73"/>')
    # lantern
    glow = 0.55 + 0.35 * math.sin(phase)
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#FFE070" opacity="{glow:.2f}"/>'
            f'<rect x="{cx - r * 0.45:.1f}" y="{cy - r * 0.6:.1f}" width="{r * 0.9:.1f}" height="{r * 1.2:.1f}" '
            f'rx="{r * 0.2:.1f}" fill="#FFC933" stroke="#3B2A8C" stroke-width="{r * 0.08:.1f}"/>'
            f'<rect x="{cx - r * 0.3:.1f}" y="{cy - r * 0.78:.1f}" width="{r * 0.6:.1f}" height="{r * 0.18:.1f}" '
            f'rx="4" fill="#3B2A8C"/><circle cx="{cx}" cy="{cy}" r="{r * 0.2:.1f}" fill="#FF8A2B"/>')


def ground(w, h, a, b, rx):
    return (f'<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="{a}"/>'
            f'<stop offset="1" stop-color="{b}"/></linearGradient></defs>'
            f'<rect width="{w}" height="{h}" rx="{rx}" fill="url(#g)"/>'
            f'<circle cx="{w * 0.85:.0f}" cy="{h * 0.15:.0f}" r="{min(w, h) * 0.35:.0f}" fill="#FFFFFF" opacity="0.12"/>')


def title(text, x, y, size, anchor="middle", colour="#FFFFFF"):
    return (f'<text x="{x}" y="{y}" {FONT} font-size="{size}" text-anchor="{anchor}" fill="{colour}" '
            f'stroke="#1B1247" stroke-width="{size * 0.14:.1f}" paint-order="stroke" '
            f'stroke-linejoin="round">{text}</text>')


def write(out, name, body, w, h):
    path = os.path.join(out, name + ".svg")
    with open(path, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                f'{body}</svg>\n')
    subprocess.run(["rsvg-convert", "-o", os.path.join(out, name + ".png"), path], check=True)


def game(out, stem, name, a, b, kind):
    write(out, stem, ground(560, 300, a, b, 36) + motif(kind, 130, 150, 90) + title(name, 360, 170, 46), 560, 300)
    write(out, stem + "_i", ground(120, 120, a, b, 28) + motif(kind, 60, 60, 40), 120, 120)
    write(out, stem + "_l", ground(716, 120, a, b, 30) + motif(kind, 70, 60, 42) + title(name, 400, 76, 44),
          716, 120)
    frames = "".join(f'<g transform="translate({i * 120} 0)">{ground(120, 120, a, b, 28)}'
                     f'{motif(kind, 60, 60, 40, i * math.pi / 3)}</g>' for i in range(6))
    write(out, stem + "_a", frames, 720, 120)


def event_banners(out):
    big = [("event_big_1", "#FF5D73", "#FFB3DC", "Double stars weekend", "donut"),
           ("event_big_2", "#4D6BFF", "#2FC6F6", "New chapters are open", "wave")]
    for stem, a, b, text, kind in big:
        write(out, stem, ground(600, 760, a, b, 40) + motif(kind, 300, 300, 170) + title(text, 300, 620, 44),
              600, 760)
    small = [("event_small_1", "#FFC933", "#FF8A2B", "Daily quests", "lantern"),
             ("event_small_2", "#19B88A", "#A6E84A", "Try a skin", "maze"),
             ("event_small_3", "#B98CFF", "#4D6BFF", "Weekly ranking", "wave")]
    for stem, a, b, text, kind in small:
        write(out, stem, ground(600, 150, a, b, 30) + motif(kind, 80, 75, 50) + title(text, 350, 92, 44),
              600, 150)


def adchoices(out):
    body = ('<circle cx="20" cy="20" r="19" fill="#FFFFFF" stroke="#7A6FA8" stroke-width="2"/>'
            '<path d="M14,11 L29,20 L14,29 Z" fill="#4D6BFF"/>')
    write(out, "adchoices", body, 40, 40)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    adchoices(out)
    for g in GAMES:
        game(out, *g)
    event_banners(out)


if __name__ == "__main__":
    main()
