#!/usr/bin/env python3
"""Draws the built-in pictures: the launcher's blue background, the setup window's picture, the logo
and the icon."""
import math
import struct
import zlib
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"


def png(width, height, pixel):
    rows = b"".join(
        b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height)
    )

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def background(x, y):
    # A deep blue band, lighter towards the right, with soft diagonal streaks.
    t = x / 256
    streak = 0.5 + 0.5 * math.sin((x + 2 * y) / 9.0)
    r = int(10 + 40 * t + 12 * streak)
    g = int(36 + 70 * t + 18 * streak)
    b = int(120 + 110 * t + 20 * streak)
    return (min(r, 255), min(g, 255), min(b, 255), 255)


def setup_background(x, y):
    # The setup window: deep blue at the top left into teal at the bottom right, with two
    # soft light waves across the lower half, dark enough for white lettering.
    t = (x / 250 + y / 150) / 2
    wave = max(0.0, 1 - abs(y - 104 - 10 * math.sin(x / 28.0)) / 14)
    wave2 = max(0.0, 1 - abs(y - 124 - 8 * math.sin(x / 21.0 + 1)) / 9)
    glow = 0.55 * wave + 0.35 * wave2
    r = int(14 + 20 * t + 90 * glow)
    g = int(32 + 90 * t + 110 * glow)
    b = int(110 + 60 * t + 90 * glow)
    return (min(r, 255), min(g, 255), min(b, 255), 255)


def logo(size):
    def pixel(x, y):
        u = (x + 0.5) / size
        v = (y + 0.5) / size
        # a rounded blue square with a white "V"
        dx = max(abs(u - 0.5) - 0.36, 0)
        dy = max(abs(v - 0.5) - 0.36, 0)
        if math.hypot(dx, dy) > 0.12:
            return (0, 0, 0, 0)
        left = abs((u - 0.5) + (0.82 - v) * 0.42)
        right = abs((u - 0.5) - (0.82 - v) * 0.42)
        on_v = 0.18 < v < 0.82 and min(left, right) < 0.075
        if on_v:
            return (255, 255, 255, 255)
        shade = int(60 * v)
        return (20 + shade // 3, 60 + shade, 170 + shade // 2, 255)

    return png(size, size, pixel)


def ico(png_bytes, size):
    # An icon file holding one PNG image.
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(png_bytes), 6 + 16)
    return header + entry + png_bytes


def main():
    (ASSETS / "background.png").write_bytes(png(257, 49, background))
    (ASSETS / "setup_background.png").write_bytes(png(250, 150, setup_background))
    logo_png = logo(64)
    (ASSETS / "logo.png").write_bytes(logo_png)
    (ASSETS / "dist" / "logo.ico").write_bytes(ico(logo(32), 32))


if __name__ == "__main__":
    main()
