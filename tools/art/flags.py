#!/usr/bin/env python3
"""Builds the flag atlas: a small rounded flag for each country code the flag picker offers, drawn plainly
at 60 x 40 so that it reads at the size of a list row. Usage: flags.py OUT_FOLDER."""
import math
import os
import sys


def star(cx, cy, r, colour, rotation=0):
    points = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * 0.4
        a = math.radians(-90 + rotation + 36 * i)
        points.append(f"{cx + radius * math.cos(a):.2f},{cy + radius * math.sin(a):.2f}")
    return f'<polygon points="{" ".join(points)}" fill="{colour}"/>'


def bands(colours, vertical=False):
    n = len(colours)
    out = []
    for i, c in enumerate(colours):
        if vertical:
            out.append(f'<rect x="{60 * i / n:.2f}" y="0" width="{60 / n + 0.1:.2f}" height="40" fill="{c}"/>')
        else:
            out.append(f'<rect x="0" y="{40 * i / n:.2f}" width="60" height="{40 / n + 0.1:.2f}" fill="{c}"/>')
    return "".join(out)


def stripes_us():
    out = [bands(["#B22234", "#FFFFFF"] * 6 + ["#B22234"])]
    out.append('<rect x="0" y="0" width="26" height="21.5" fill="#3C3B6E"/>')
    for row in range(4):
        for col in range(5):
            out.append(f'<circle cx="{3 + col * 5 + (row % 2) * 2.5:.1f}" cy="{3 + row * 5:.1f}" r="1.1" fill="#FFFFFF"/>')
    return "".join(out)


def cross(background, colour, x=20, width=8, outline=None, outline_width=12):
    out = [f'<rect width="60" height="40" fill="{background}"/>']
    if outline:
        out.append(f'<rect x="{x - outline_width / 2}" y="0" width="{outline_width}" height="40" fill="{outline}"/>')
        out.append(f'<rect x="0" y="{20 - outline_width / 2}" width="60" height="{outline_width}" fill="{outline}"/>')
    out.append(f'<rect x="{x - width / 2}" y="0" width="{width}" height="40" fill="{colour}"/>')
    out.append(f'<rect x="0" y="{20 - width / 2}" width="60" height="{width}" fill="{colour}"/>')
    return "".join(out)


def gb():
    return ('<rect width="60" height="40" fill="#012169"/>'
            '<path d="M0,0 L60,40 M60,0 L0,40" stroke="#FFFFFF" stroke-width="8"/>'
            '<path d="M0,0 L60,40 M60,0 L0,40" stroke="#C8102E" stroke-width="3"/>'
            + cross("none", "#C8102E", 30, 7, "#FFFFFF", 12)[len('<rect width="60" height="40" fill="none"/>'):])


def kr():
    bars = []
    for cx, cy, angle in ((12, 9, 56), (48, 31, 56), (48, 9, -56), (12, 31, -56)):
        for k in (-3, 0, 3):
            bars.append(f'<rect x="{cx - 5}" y="{cy + k - 0.9}" width="10" height="1.8" fill="#000000" '
                        f'transform="rotate({angle} {cx} {cy})"/>')
    return ('<rect width="60" height="40" fill="#FFFFFF"/>'
            '<circle cx="30" cy="20" r="10" fill="#0047A0"/>'
            '<path d="M20,20 A10,10 0 0 1 40,20 A5,5 0 0 1 30,20 A5,5 0 0 0 20,20 Z" fill="#CD2E3A" '
            'transform="rotate(34 30 20)"/>' + "".join(bars))


def ca():
    leaf = "M30,8 L32.5,14 L36,12 L34.5,20 L39,17 L40,20 L37,23 L38,25 L31,24.5 L31,31 L29,31 L29,24.5 L22,25 L23,23 L20,20 L21,17 L25.5,20 L24,12 L27.5,14 Z"
    return ('<rect width="60" height="40" fill="#FFFFFF"/><rect width="15" height="40" fill="#D52B1E"/>'
            f'<rect x="45" width="15" height="40" fill="#D52B1E"/><path d="{leaf}" fill="#D52B1E"/>')


def br():
    return ('<rect width="60" height="40" fill="#009C3B"/><polygon points="30,5 55,20 30,35 5,20" fill="#FFDF00"/>'
            '<circle cx="30" cy="20" r="8" fill="#002776"/>'
            '<path d="M22.5,18 Q30,16 37.6,21.5" stroke="#FFFFFF" stroke-width="1.5" fill="none"/>')


def india():
    spokes = "".join(f'<line x1="30" y1="20" x2="{30 + 4 * math.cos(math.radians(15 * i)):.2f}" '
                     f'y2="{20 + 4 * math.sin(math.radians(15 * i)):.2f}" stroke="#000080" stroke-width="0.4"/>'
                     for i in range(24))
    return (bands(["#FF9933", "#FFFFFF", "#138808"]) +
            '<circle cx="30" cy="20" r="4.3" fill="none" stroke="#000080" stroke-width="0.8"/>' + spokes)


def tw():
    return ('<rect width="60" height="40" fill="#FE0000"/><rect width="30" height="20" fill="#000095"/>'
            + star(15, 10, 6.5, "#FFFFFF") + '<circle cx="15" cy="10" r="3.4" fill="#FFFFFF" stroke="#000095" stroke-width="0.7"/>')


def cn():
    small = "".join(star(x, y, 1.6, "#FFDE00", r) for x, y, r in ((20, 4, 20), (24, 8, 45), (24, 13, 0), (20, 17, 20)))
    return '<rect width="60" height="40" fill="#DE2910"/>' + star(10, 10, 6, "#FFDE00") + small


def none():
    return ('<rect width="60" height="40" fill="#FBF7FF"/>'
            '<path d="M22,30 L22,9 M22,10 Q30,6 38,10 T52,10 L52,22 Q44,18 38,22 T22,22" stroke="#7A6FA8" '
            'stroke-width="2.4" fill="#E4DCFA" stroke-linejoin="round"/>')


FLAGS = {
    "none": none(),
    "us": stripes_us(),
    "in": india(),
    "gb": gb(),
    "de": bands(["#000000", "#DD0000", "#FFCE00"]),
    "fr": bands(["#0055A4", "#FFFFFF", "#EF4135"], vertical=True),
    "kr": kr(),
    "br": br(),
    "jp": '<rect width="60" height="40" fill="#FFFFFF"/><circle cx="30" cy="20" r="12" fill="#BC002D"/>',
    "ca": ca(),
    "tw": tw(),
    "ru": bands(["#FFFFFF", "#0039A6", "#D52B1E"]),
    "cn": cn(),
    "it": bands(["#009246", "#FFFFFF", "#CE2B37"], vertical=True),
    "es": '<rect width="60" height="40" fill="#AA151B"/><rect y="10" width="60" height="20" fill="#F1BF00"/>',
    "id": bands(["#FF0000", "#FFFFFF"]),
    "th": ('<rect width="60" height="40" fill="#A51931"/><rect y="6.67" width="60" height="26.67" fill="#F4F5F8"/>'
           '<rect y="13.33" width="60" height="13.33" fill="#2D2A4A"/>'),
    "vn": '<rect width="60" height="40" fill="#DA251D"/>' + star(30, 20.5, 11, "#FFFF00"),
    "nl": bands(["#AE1C28", "#FFFFFF", "#21468B"]),
    "pl": bands(["#FFFFFF", "#DC143C"]),
    "ua": bands(["#0057B7", "#FFD700"]),
    "ie": bands(["#169B62", "#FFFFFF", "#FF883E"], vertical=True),
    "se": cross("#006AA7", "#FECC00", 22, 7),
}


def main():
    out = os.path.join(sys.argv[1], "flags")
    os.makedirs(out, exist_ok=True)
    for code, body in FLAGS.items():
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="60" height="40" viewBox="0 0 60 40">'
               '<defs><clipPath id="c"><rect width="60" height="40" rx="6"/></clipPath></defs>'
               f'<g clip-path="url(#c)">{body}</g>'
               '<rect x="0.5" y="0.5" width="59" height="39" rx="6" fill="none" stroke="#000000" stroke-opacity="0.15"/>'
               '</svg>')
        with open(os.path.join(out, code + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg)


if __name__ == "__main__":
    main()
