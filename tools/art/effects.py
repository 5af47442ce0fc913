#!/usr/bin/env python3
"""Builds the flip-book frames of the menus' small effects: the ad gift box that drops in and then hops, the
glint that crosses the title, the ring that pulses round an add button and the stars that burst from the
shop's button. Writes <out>/fx/*.svg, one file a frame (the Japanese names are the same pictures: the frames
carry no words)."""
import math
import os
import sys


def write(out, name, body, w, h):
    with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'<rect width="{w}" height="{h}" fill="#FFFFFF" fill-opacity="0"/>\n{body}\n</svg>\n')


def star_path(cx, cy, outer, inner, points=4):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90 + 180 / points * i)
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


GIFT_DEFS = ('<defs><linearGradient id="body" x1="0" y1="0" x2="0" y2="1">'
             '<stop offset="0" stop-color="#C7A6FF"/><stop offset="1" stop-color="#8E63F0"/></linearGradient>'
             '<linearGradient id="lid" x1="0" y1="0" x2="0" y2="1">'
             '<stop offset="0" stop-color="#E2D2FF"/><stop offset="1" stop-color="#B48CFF"/></linearGradient></defs>')


def gift(lift=0.0, hop=0.0, sx=1.0, sy=1.0, tilt=0.0, glow=0.0, sparkle=0.0):
    """The box standing on the bottom of a 128 square: `hop` raises it, `lift` opens the lid, sx/sy squash it
    about its foot, `tilt` leans it, `glow` lights the gap under an opened lid, `sparkle` shows twinkles."""
    parts = [GIFT_DEFS]
    parts.append(f'<ellipse cx="64" cy="118" rx="{38 - hop * 0.6:.1f}" ry="6" fill="#1B1247" '
                 f'fill-opacity="{0.35 - hop * 0.008:.2f}"/>')
    box = []
    box.append('<rect x="30" y="58" width="68" height="56" rx="10" fill="url(#body)"/>')
    box.append('<rect x="58" y="58" width="12" height="56" fill="#FFC933"/>')
    box.append('<rect x="36" y="64" width="14" height="40" rx="7" fill="#FFFFFF" fill-opacity="0.22"/>')
    if glow > 0:
        box.append(f'<ellipse cx="64" cy="56" rx="30" ry="{4 + 8 * glow:.1f}" fill="#FFF6C8" '
                   f'fill-opacity="{glow:.2f}"/>')
    lid = ('<rect x="24" y="42" width="80" height="20" rx="8" fill="url(#lid)"/>'
           '<rect x="58" y="42" width="12" height="20" fill="#FFD95A"/>'
           '<path d="M64 42 C52 24 36 30 44 40 C48 44 58 43 64 42 Z" fill="#FFC933" stroke="#E5A81A" stroke-width="2"/>'
           '<path d="M64 42 C76 24 92 30 84 40 C80 44 70 43 64 42 Z" fill="#FFC933" stroke="#E5A81A" stroke-width="2"/>'
           '<circle cx="64" cy="42" r="5" fill="#FFE38A"/>')
    box.append(f'<g transform="translate(0 {-lift:.1f}) rotate({-lift * 0.6:.1f} 30 52)">{lid}</g>')
    sx, sy = sx * 0.85, sy * 0.85  # room above for the hop and the lid
    parts.append(f'<g transform="translate(64 114) rotate({tilt:.1f}) scale({sx:.3f} {sy:.3f}) '
                 f'translate(-64 {-114 - hop:.1f})">{"".join(box)}</g>')
    if sparkle > 0:
        for (cx, cy, r) in ((22, 30, 9), (104, 24, 11), (110, 60, 7)):
            parts.append(f'<path d="{star_path(cx, cy, r * sparkle, r * sparkle * 0.3)}" fill="#FFF6C8"/>')
    return "".join(parts)


def gift_frames(out):
    # The opening: the box drops in, lands, squashes and settles.
    opening = [dict(hop=40, sx=0.7, sy=0.7), dict(hop=18, sx=0.9, sy=1.08), dict(sx=1.14, sy=0.84),
               dict(sx=0.95, sy=1.05), dict()]
    # The loop: a crouch, a hop with the lid popping and a glimmer, a landing, a wiggle.
    loop = [dict(sx=1.08, sy=0.9), dict(hop=8, sx=0.95, sy=1.06, lift=3), dict(hop=16, lift=9, glow=0.6),
            dict(hop=20, lift=12, glow=1, sparkle=0.8), dict(hop=14, lift=8, glow=0.6, sparkle=1),
            dict(hop=5, lift=3, sparkle=0.6), dict(sx=1.12, sy=0.86), dict(tilt=-6), dict(tilt=5), dict(tilt=-2)]
    for n, look in enumerate(opening + loop, start=1):
        body = gift(**look)
        write(out, f"icon_gif_{n:02d}", body, 128, 128)
        if n > 5:
            write(out, f"icon_gif_{n:02d}_jp", body, 128, 128)


def title_frames(out):
    # A slanted band of light crossing a 600 x 150 box over the name, then gone (the last frame shows nothing).
    w, h = 600, 150
    for n in range(1, 9):
        body = ""
        if n <= 7:
            x = -120 + (n - 1) * 130
            a = math.sin(math.pi * (n - 0.5) / 7)
            body = ('<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0">'
                    '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0"/>'
                    f'<stop offset="0.5" stop-color="#FFFFFF" stop-opacity="{0.55 * a:.2f}"/>'
                    '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient></defs>'
                    f'<polygon points="{x + 40},10 {x + 110},10 {x + 70},{h - 10} {x},{h - 10}" fill="url(#g)"/>'
                    f'<path d="{star_path(x + 90, 26, 16 * a, 4 * a)}" fill="#FFFFFF" fill-opacity="{0.9 * a:.2f}"/>')
        for suffix in ("", "_jp"):
            write(out, f"eff_title_logo_{n}{suffix}", body, w, h)


def add_frames(out):
    # A ring that swells and fades round a round add button, 96 x 96.
    for n in range(1, 5):
        r = 26 + 6 * n
        a = 0.9 - 0.2 * n
        body = (f'<circle cx="48" cy="48" r="{r}" fill="none" stroke="#FFE38A" stroke-width="{7 - n}" '
                f'stroke-opacity="{a:.2f}"/>'
                f'<path d="{star_path(48 + r * 0.7, 48 - r * 0.7, 8 - n, 2)}" fill="#FFF6C8" fill-opacity="{a:.2f}"/>')
        write(out, f"eff_add_{n}", body, 96, 96)


def shop_frames(out):
    # Little stars flying out of the shop's button and fading, 128 x 128.
    for n in range(1, 5):
        t = n / 4
        body = ""
        for i, angle in enumerate((-60, 10, 80, 150, 220)):
            d = 30 + 26 * t + 4 * (i % 2)
            cx = 64 + d * math.cos(math.radians(angle))
            cy = 64 + d * math.sin(math.radians(angle))
            r = (10 - 4 * t) * (1.0 if i % 2 == 0 else 0.75)
            body += (f'<path d="{star_path(cx, cy, r, r * 0.45, 5)}" fill="#FFC933" '
                     f'fill-opacity="{1.0 - 0.6 * t:.2f}" stroke="#FFF6C8" stroke-width="1.5"/>')
        write(out, f"eff_star_shop_{n}", body, 128, 128)


def main():
    out = os.path.join(sys.argv[1], "fx")
    os.makedirs(out, exist_ok=True)
    gift_frames(out)
    title_frames(out)
    add_frames(out)
    shop_frames(out)


if __name__ == "__main__":
    main()
