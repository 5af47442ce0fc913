#!/usr/bin/env python3
"""Builds the pictures that the stand-in server serves over HTTP (the sample profile picture), as PNG files.
Usage: pictures.py OUT_FOLDER."""
import os
import struct
import sys
import zlib

SIZE = 128
INDIGO = (0x3B, 0x2A, 0x8C)
VIOLET = (0xB9, 0x8C, 0xFF)
PALE = (0xFB, 0xF7, 0xFF)


def profile_pixel(x, y):
    """A round badge with a pale figure: a head and shoulders, softened at the edges."""
    cx = cy = SIZE / 2
    dx, dy = x + 0.5 - cx, y + 0.5 - cy
    if dx * dx + dy * dy > (SIZE / 2 - 1) ** 2:
        return (0, 0, 0, 0)
    head = dx * dx + (dy + 14) ** 2 < 22 ** 2
    shoulders = dy > 16 and (dx * dx) / (40 ** 2) + ((dy - 52) ** 2) / (38 ** 2) < 1
    if head or shoulders:
        return PALE + (255,)
    t = (y / SIZE)
    colour = tuple(int(a + (b - a) * t) for a, b in zip(VIOLET, INDIGO))
    return colour + (255,)


def write_png(path, pixel):
    rows = b"".join(b"\0" + b"".join(struct.pack("4B", *pixel(x, y)) for x in range(SIZE)) for y in range(SIZE))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
                chunk(b"IEND", b""))


def main():
    out = os.path.join(sys.argv[1], "server", "pictures")
    os.makedirs(out, exist_ok=True)
    write_png(os.path.join(out, "profile.png"), profile_pixel)


if __name__ == "__main__":
    main()
