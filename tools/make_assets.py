#!/usr/bin/env python3
"""Draws the launcher's built-in pictures: the blue background, the logo, the icon, and the
folder and web pictures of the shortcut windows."""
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


def folder(size):
    # A yellow file folder seen from the front: a tab on the back leaf, the front leaf lower,
    # dark outlines, transparent around it.
    outline = (96, 72, 0, 255)

    def pixel(x, y):
        u = (x + 0.5) / size
        v = (y + 0.5) / size
        back = 0.06 < u < 0.94 and 0.22 < v < 0.86
        tab = 0.06 < u < 0.44 and 0.12 < v <= 0.22
        front = 0.06 < u < 0.94 and 0.36 < v < 0.86
        edge = 1.2 / size
        if front:
            near = min(u - 0.06, 0.94 - u, v - 0.36, 0.86 - v) < edge
            if near:
                return outline
            shade = int(40 * (v - 0.36) / 0.5)
            return (255 - shade // 2, 214 - shade, 60 - shade // 2, 255)
        if back or tab:
            if back:
                near = min(u - 0.06, 0.94 - u, v - 0.22) < edge
            else:
                near = min(u - 0.06, 0.44 - u, v - 0.12) < edge
            return outline if near else (228, 176, 36, 255)
        return (0, 0, 0, 0)

    return png(size, size, pixel)


def smoothed(size, shade, samples=4):
    # Each pixel the average of samples x samples points of shade(u, v), u and v from -1 to 1,
    # so that thin lines and round edges survive the small size.
    def pixel(x, y):
        total = [0.0, 0.0, 0.0, 0.0]
        for j in range(samples):
            for i in range(samples):
                u = (x + (i + 0.5) / samples) / size * 2 - 1
                v = (y + (j + 0.5) / samples) / size * 2 - 1
                r, g, b, a = shade(u, v)
                total[0] += r * a
                total[1] += g * a
                total[2] += b * a
                total[3] += a
        n = samples * samples
        alpha = total[3] / n
        if alpha == 0:
            return (0, 0, 0, 0)
        return tuple(int(round(c / total[3])) for c in total[:3]) + (int(round(alpha)),)

    return pixel


def globe(u, v):
    # A blue globe with a meridian, an equator, two more meridians and two parallels, and green
    # land, outlined; transparent outside the disc.
    radius = 0.92
    r = math.hypot(u, v)
    if r > radius:
        return (0, 0, 0, 0)
    if r > radius - 0.09:
        return (0, 40, 110, 255)
    z = math.sqrt(radius * radius - r * r)
    lat = math.asin(v / radius)
    lon = math.atan2(u, z)
    line = 0.05
    on_grid = (abs(u) < line or abs(v) < line
               or abs(abs(lon) - math.pi / 4) < 0.1
               or abs(abs(lat) - math.pi / 5) < 0.06)
    if on_grid:
        return (200, 225, 255, 255)
    land = math.sin(3 * lon + 1.1) * math.cos(2.2 * lat - 0.4) + 0.3 * math.sin(5 * lat) > 0.3
    light = max(0.4, min(0.65 + 0.45 * (1 - (u + 0.45) ** 2 - (v + 0.45) ** 2) * 0.6, 1.0))
    if land:
        return (int(40 * light), int(160 * light), int(50 * light), 255)
    return (int(30 * light), int(100 * light), int(225 * light), 255)


def web(size):
    return png(size, size, smoothed(size, globe))


def ico(png_bytes, size):
    # An icon file holding one PNG image.
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(png_bytes), 6 + 16)
    return header + entry + png_bytes


def main():
    (ASSETS / "background.png").write_bytes(png(257, 49, background))
    logo_png = logo(64)
    (ASSETS / "logo.png").write_bytes(logo_png)
    icon_png = logo(32)
    (ASSETS / "dist" / "logo.ico").write_bytes(ico(icon_png, 32))
    # The same icon as a plain PNG for the launcher window, which Qt reads without loading
    # its image format plugins at start-up.
    (ASSETS / "icon.png").write_bytes(icon_png)
    (ASSETS / "folder.png").write_bytes(folder(32))
    (ASSETS / "web.png").write_bytes(web(32))


if __name__ == "__main__":
    main()
