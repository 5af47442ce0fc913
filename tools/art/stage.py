#!/usr/bin/env python3
"""Builds the stage's own art: the countdown gauge, its star ticks, the tray's panel and the title plates.
Writes <out>/stage/*.svg."""
import math
import os
import sys


def star_path(cx, cy, outer, inner):
    pts = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90 + 36 * i)
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


def write(out, name, body, w, h):
    with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def main():
    out = os.path.join(sys.argv[1], "stage")
    os.makedirs(out, exist_ok=True)
    for n in (1, 2, 3):
        size = 44 + 6 * (n - 1)
        c = size / 2
        write(out, f"timer_star_{n}",
              f'<path d="{star_path(c, c + 2, c - 1, c * 0.46)}" fill="#C98A0A"/>'
              f'<path d="{star_path(c, c, c - 2, c * 0.45)}" fill="#FFC933" stroke="#FFE38A" stroke-width="2"/>', size, size)
        write(out, f"timer_star_blank_{n}",
              f'<path d="{star_path(c, c, c - 2, c * 0.45)}" fill="#2A1F66" stroke="#5B4BB8" stroke-width="2"/>', size, size)
    write(out, "gauge_back", '<rect x="0" y="0" width="300" height="28" rx="14" fill="#1A1352"/>'
          '<rect x="3" y="3" width="294" height="22" rx="11" fill="#120D3D"/>', 300, 28)
    write(out, "gauge_fill", '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
          '<stop offset="0" stop-color="#FFE070"/><stop offset="1" stop-color="#FFB81F"/></linearGradient></defs>'
          '<rect x="0" y="0" width="300" height="22" rx="11" fill="url(#g)"/>'
          '<rect x="10" y="3" width="280" height="6" rx="3" fill="#FFFFFF" fill-opacity="0.45"/>', 300, 22)
    write(out, "tray_back", '<rect x="0" y="0" width="120" height="120" rx="34" fill="#120D3D" fill-opacity="0.55"/>'
          '<rect x="2" y="2" width="116" height="116" rx="32" fill="none" stroke="#4A3AA8" stroke-opacity="0.5" stroke-width="3"/>',
          120, 120)
    write(out, "board_glow", '<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5">'
          '<stop offset="0" stop-color="#6B4FD8" stop-opacity="0.35"/><stop offset="1" stop-color="#6B4FD8" stop-opacity="0"/>'
          '</radialGradient></defs><ellipse cx="100" cy="100" rx="100" ry="100" fill="url(#g)"/>', 200, 200)

    # Caption plates: the words are labels laid over them, in the player's language.
    for n, (top, bottom) in enumerate([("#7CE8C6", "#19B88A"), ("#9FB0FF", "#4D6BFF"), ("#FFB36B", "#FF8A2B"),
                                       ("#FF9AAA", "#FF5D73")], start=1):
        plate = (f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
                 f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
                 f'<rect x="0" y="4" width="225" height="44" rx="22" fill="#140F3A" fill-opacity="0.5"/>'
                 f'<rect x="0" y="0" width="225" height="44" rx="22" fill="url(#g)"/>')
        for suffix in ("", "_jp"):
            write(out, f"text_difficulty_big_{n}{suffix}", plate, 225, 48)
    for n in range(1, 6):
        points = []
        spikes = 12 + 2 * n
        for i in range(spikes * 2):
            r = 150 if i % 2 == 0 else 122
            a = math.radians(360 / (spikes * 2) * i)
            points.append(f"{160 + r * math.cos(a):.1f},{160 + r * math.sin(a):.1f}")
        glow = ["#B98CFF", "#2FC6F6", "#A6E84A", "#FFC933", "#FF8A2B"][n - 1]
        burst = (f'<polygon points="{" ".join(points)}" fill="{glow}" fill-opacity="0.85"/>'
                 f'<circle cx="160" cy="160" r="112" fill="#FFFFFF" fill-opacity="0.25"/>')
        for suffix in ("", "_jp"):
            write(out, f"text_wonder_{n}_big{suffix}", burst, 320, 320)


if __name__ == "__main__":
    main()
