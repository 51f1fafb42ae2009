#!/usr/bin/env python3
"""Draws the launcher's built-in pictures: the blue background, the logo, the icon and the
Options window's view icons."""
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


# ---- the four view icons of the Options window, drawn at their size on screen ----------------

def smooth(width, height, shape, samples=4):
    """A picture whose pixels average shape(u, v) (u, v in 0..1) over samples x samples points."""

    def pixel(x, y):
        total = [0.0, 0.0, 0.0, 0.0]
        for i in range(samples):
            for j in range(samples):
                u = (x + (i + 0.5) / samples) / width
                v = (y + (j + 0.5) / samples) / height
                r, g, b, a = shape(u, v)
                total[0] += r * a
                total[1] += g * a
                total[2] += b * a
                total[3] += a
        n = samples * samples
        alpha = total[3] / n
        if alpha == 0:
            return (0, 0, 0, 0)
        return tuple(int(round(c / total[3])) for c in total[:3]) + (int(round(alpha)),)

    return png(width, height, pixel)


OUTLINE = (64, 64, 64, 255)


def page(u, v, fold, inner):
    """A sheet of paper with its top right corner folded; inner(u, v) draws on the sheet."""
    left, right, top, bottom = 0.08, 0.92, 0.04, 0.96
    if not (left <= u <= right and top <= v <= bottom):
        return (0, 0, 0, 0)
    corner = (u - (right - fold)) + (top + fold - v)
    if corner > fold:
        return (0, 0, 0, 0)  # cut off by the fold
    edge = 0.05
    if corner > fold - edge or u < left + edge or u > right - edge or v < top + edge * 0.8 or v > bottom - edge * 0.8:
        return OUTLINE
    if u > right - fold and v < top + fold:
        return (200, 200, 200, 255)  # the folded flap
    return inner(u, v)


def file_icon(u, v):
    # A program file: a page holding a small window with a blue title bar.
    def inner(u, v):
        if 0.24 <= u <= 0.76 and 0.42 <= v <= 0.78:
            if v < 0.52:
                return (0, 0, 128, 255)
            if u < 0.28 or u > 0.72 or v > 0.74:
                return (96, 96, 96, 255)
            return (192, 192, 192, 255)
        return (255, 255, 255, 255)

    return page(u, v, 0.3, inner)


def folder_icon(u, v):
    # A manila folder with its tab on the left.
    tab = 0.12 <= u <= 0.45 and 0.18 <= v <= 0.3
    body = 0.06 <= u <= 0.94 and 0.26 <= v <= 0.86
    if not (tab or body):
        return (0, 0, 0, 0)
    edge = 0.05
    if body and (u < 0.06 + edge or u > 0.94 - edge or v > 0.86 - edge or (v < 0.26 + edge and u > 0.45)):
        return (128, 96, 0, 255)
    if tab and not body:
        if u < 0.12 + edge or u > 0.45 - edge or v < 0.18 + edge:
            return (128, 96, 0, 255)
        return (240, 208, 96, 255)
    shade = int(40 * v)
    return (255, 224 - shade // 2, 112 - shade, 255)


def web_icon(u, v):
    # A globe: blue sea, green land, and lines of latitude and longitude.
    x, y = u - 0.5, v - 0.5
    r = math.hypot(x, y)
    if r > 0.46:
        return (0, 0, 0, 0)
    if r > 0.42:
        return (0, 32, 96, 255)
    land = (math.sin(9 * u + 1.0) + math.cos(7 * v - 2.0 + 4 * u)) > 0.2
    colour = (48, 160, 64, 255) if land else (40, 110, 220, 255)
    # meridians (ellipses through the poles) and parallels
    for k in (0.0, 0.22, 0.38):
        if k == 0.0:
            if abs(x) < 0.018:
                return (230, 240, 255, 255)
        elif abs(math.hypot(x / k, y / 0.42) - 1) < 0.04:
            return (230, 240, 255, 255)
    for p in (-0.2, 0.0, 0.2):
        if abs(y - p) < 0.018:
            return (230, 240, 255, 255)
    return colour


def document_icon(u, v):
    # A document: a page with lines of text.
    def inner(u, v):
        for line in (0.36, 0.48, 0.6, 0.72, 0.84):
            width = 0.72 if line != 0.84 else 0.52
            if abs(v - line) < 0.025 and 0.22 <= u <= width:
                return (0, 0, 128, 255)
        return (255, 255, 255, 255)

    return page(u, v, 0.3, inner)


def main():
    (ASSETS / "background.png").write_bytes(png(257, 49, background))
    logo_png = logo(64)
    (ASSETS / "logo.png").write_bytes(logo_png)
    (ASSETS / "dist" / "logo.ico").write_bytes(ico(logo(32), 32))
    (ASSETS / "view_file.png").write_bytes(smooth(23, 30, file_icon))
    (ASSETS / "view_folder.png").write_bytes(smooth(25, 25, folder_icon))
    (ASSETS / "view_web.png").write_bytes(smooth(25, 25, web_icon))
    (ASSETS / "view_document.png").write_bytes(smooth(20, 23, document_icon))


if __name__ == "__main__":
    main()
