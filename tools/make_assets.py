#!/usr/bin/env python3
"""Draws the built-in pictures: the launcher's blue background, the setup window's picture, the
logo, the icon and its sizes for the desktop's icon theme, the folder and web pictures of the
shortcut windows, the Display Properties window's drawing of the launcher window and its
invalid-picture placeholder, and the Options window's view icons. Each picture a window shows
is drawn a second time at twice its size (name@2x.png), for screens of device pixel ratio 2."""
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


def logo_shape(u, v):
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


def logo(size):
    return png(size, size, lambda x, y: logo_shape((x + 0.5) / size, (y + 0.5) / size))


# The sizes of the desktop's icon theme at which the logo is drawn for the applications menu.
THEME_ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def theme_icons():
    # Drawn smooth, so that the round corners and the V keep their shape at 16 pixels.
    for size in THEME_ICON_SIZES:
        folder = ASSETS / "icons" / "hicolor" / f"{size}x{size}" / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "velmo-strell.png").write_bytes(smooth(size, size, logo_shape))


def folder(size, scale=1):
    # A yellow file folder seen from the front: a tab on the back leaf, the front leaf lower,
    # dark outlines, transparent around it. The outlines keep their width at any scale.
    outline = (96, 72, 0, 255)

    def pixel(x, y):
        u = (x + 0.5) / size
        v = (y + 0.5) / size
        back = 0.06 < u < 0.94 and 0.22 < v < 0.86
        tab = 0.06 < u < 0.44 and 0.12 < v <= 0.22
        front = 0.06 < u < 0.94 and 0.36 < v < 0.86
        edge = 1.2 * scale / size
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
    # shade(u, v) with u and v from -1 to 1, averaged like the view icons, so that thin lines
    # and round edges survive the small size.
    return smooth(size, size, lambda u, v: shade(u * 2 - 1, v * 2 - 1), samples)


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
    return smoothed(size, globe)
class Canvas:
    """A picture drawn pixel by pixel, fully transparent to begin with. At a scale above 1 each
    of its pixels is a square of scale by scale fine pixels; put_fine draws a single one."""

    def __init__(self, width, height, scale=1):
        self.width, self.height, self.scale = width, height, scale
        self.pixels = [[(0, 0, 0, 0)] * (width * scale) for _ in range(height * scale)]

    def put(self, x, y, colour):
        for dy in range(self.scale):
            for dx in range(self.scale):
                self.put_fine(x * self.scale + dx, y * self.scale + dy, colour)

    def put_fine(self, x, y, colour):
        if 0 <= x < self.width * self.scale and 0 <= y < self.height * self.scale:
            self.pixels[y][x] = colour + (255,) if len(colour) == 3 else colour

    def fill(self, left, top, width, height, colour):
        for y in range(top, top + height):
            for x in range(left, left + width):
                self.put(x, y, colour)

    def bevel(self, left, top, width, height, light, dark):
        # a one-pixel edge: light above and to the left, dark below and to the right
        right, bottom = left + width - 1, top + height - 1
        for x in range(left, right + 1):
            self.put(x, top, light)
            self.put(x, bottom, dark)
        for y in range(top, bottom + 1):
            self.put(left, y, light)
            self.put(right, y, dark)

    def text(self, left, top, words, colour):
        x = left
        for letter in words:
            rows = GLYPHS[letter]
            for dy, row in enumerate(rows):
                for dx, bit in enumerate(row):
                    if bit == "#":
                        self.put(x + dx, top + dy, colour)
            x += len(rows[0]) + 1
        return x - left - 1

    def png(self):
        return png(self.width * self.scale, self.height * self.scale, lambda x, y: self.pixels[y][x])


# A 5-pixel font, just legible enough for a drawing at that size.
GLYPHS = {
    " ": ["..", "..", "..", "..", ".."],
    ".": [".", ".", ".", ".", "#"],
    "E": ["###", "#..", "##.", "#..", "###"],
    "O": [".#.", "#.#", "#.#", "#.#", ".#."],
    "S": [".##", "#..", ".#.", "..#", "##."],
    "V": ["#.#", "#.#", "#.#", "#.#", ".#."],
    "b": ["#..", "#..", "##.", "#.#", "##."],
    "c": ["...", ".##", "#..", "#..", ".##"],
    "d": ["..#", "..#", ".##", "#.#", ".##"],
    "e": ["...", ".#.", "###", "#..", ".##"],
    "g": ["...", ".##", "#.#", ".##", "##."],
    "h": ["#..", "#..", "##.", "#.#", "#.#"],
    "i": ["#", ".", "#", "#", "#"],
    "l": ["#", "#", "#", "#", "#"],
    "m": [".....", "##.#.", "#.#.#", "#.#.#", "#.#.#"],
    "n": ["...", "##.", "#.#", "#.#", "#.#"],
    "o": ["...", ".#.", "#.#", "#.#", ".#."],
    "p": ["...", "##.", "#.#", "##.", "#.."],
    "r": ["...", "#.#", "##.", "#..", "#.."],
    "s": ["...", ".##", ".#.", "..#", "##."],
    "t": [".#.", "###", ".#.", ".#.", "..#"],
    "u": ["...", "#.#", "#.#", "#.#", ".##"],
    "y": ["...", "#.#", "#.#", ".#.", "#.."],
}

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
GREY = (192, 192, 192)
DARK_GREY = (128, 128, 128)
NAVY = (0, 0, 128)


def raised(canvas, left, top, width, height):
    canvas.fill(left, top, width, height, GREY)
    canvas.bevel(left, top, width, height, WHITE, BLACK)
    canvas.bevel(left + 1, top + 1, width - 2, height - 2, GREY, DARK_GREY)


def sunken(canvas, left, top, width, height, face):
    canvas.fill(left, top, width, height, face)
    canvas.bevel(left, top, width, height, DARK_GREY, WHITE)
    canvas.bevel(left + 1, top + 1, width - 2, height - 2, BLACK, GREY)


def launcher_preview(scale=1):
    """The launcher window in small: frame, title bar, command box, Options button and status
    line. Its background area stays transparent, so the picture behind the drawing shows."""
    c = Canvas(200, 70, scale)
    # window frame, three pixels wide
    c.bevel(0, 0, 200, 70, GREY, BLACK)
    c.bevel(1, 1, 198, 68, WHITE, DARK_GREY)
    c.bevel(2, 2, 196, 66, GREY, GREY)
    # title bar with its caption, minimise and close boxes
    c.fill(3, 3, 194, 12, NAVY)
    c.text(6, 6, "Velmo Strell", WHITE)
    for left in (172, 184):
        raised(c, left, 4, 11, 10)
    c.fill(175, 10, 4, 2, BLACK)
    for i in range(5):
        c.put(187 + i, 6 + i, BLACK)
        c.put(191 - i, 6 + i, BLACK)
    # command box and Options button over the background area (rows 15 to 52)
    sunken(c, 10, 21, 118, 20, WHITE)
    raised(c, 134, 21, 49, 20)
    width = sum(len(GLYPHS[ch][0]) + 1 for ch in "Options") - 1
    c.text(134 + (49 - width) // 2, 29, "Options", BLACK)
    # status line
    c.fill(3, 53, 194, 14, GREY)
    c.bevel(3, 53, 194, 14, DARK_GREY, WHITE)
    c.text(6, 57, "Enter your shortcut or document to begin.", BLACK)
    return c.png()


def invalid_picture(scale=1):
    """The placeholder of a picture that cannot be shown: a pale field with a crossed-out
    picture at its left; the window writes "Invalid Picture" beside it. The sun, the hill and
    the cross are worked out for every fine pixel, so that their curves and slopes stay smooth."""
    c = Canvas(257, 93, scale)
    c.fill(0, 0, 257, 93, (236, 236, 236))
    c.bevel(0, 0, 257, 93, DARK_GREY, WHITE)
    # a small landscape: sky, sun, hill
    left, top, width, height = 18, 26, 46, 38
    c.fill(left, top, width, height, (150, 200, 240))
    for y in range(height * scale):
        for x in range(width * scale):
            u, v = x / scale, y / scale
            if (u - 34) ** 2 + (v - 10) ** 2 <= 30:
                c.put_fine(left * scale + x, top * scale + y, (250, 220, 60))
            if v > height - 14 + 8 * math.cos(u / 8.0):
                c.put_fine(left * scale + x, top * scale + y, (70, 150, 70))
    c.bevel(left - 1, top - 1, width + 2, height + 2, DARK_GREY, DARK_GREY)
    # a red cross over it: two strokes three pixels wide, the second the mirror of the first
    for i in range((height + 8) * scale):
        step = i * (width + 8) // (height + 8)
        for t in range(3 * scale):
            y = (top - 4) * scale + i
            c.put_fine((left - 4) * scale + step + t, y, (200, 0, 0))
            c.put_fine((left + width + 4) * scale - 1 - step - t, y, (200, 0, 0))
    return c.png()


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


def logo_at(size, scale):
    # The copy at twice the size is drawn smooth: the windows stretch the logo well beyond it,
    # where hard edges would show as steps.
    return logo(size) if scale == 1 else smooth(size * scale, size * scale, logo_shape)


def at_scale(pixel, scale):
    # pixel(x, y) in the pixels of the picture at its own size, asked at each fine pixel
    return lambda x, y: pixel(x / scale, y / scale)


# Each picture a window shows, by file name, drawn at a scale: 1 for its own size, 2 for the
# copy at twice the size.
PICTURES = {
    "background": lambda s: png(257 * s, 49 * s, at_scale(background, s)),
    "setup_background": lambda s: png(250 * s, 150 * s, at_scale(setup_background, s)),
    "logo": lambda s: logo_at(64, s),
    # The launcher window's icon, a plain PNG that Qt reads without loading its image format
    # plugins at start-up.
    "icon": lambda s: logo_at(32, s),
    "folder": lambda s: folder(32 * s, s),
    "web": lambda s: web(32 * s),
    "launcher_preview": launcher_preview,
    "invalid_picture": invalid_picture,
    "view_file": lambda s: smooth(23 * s, 30 * s, file_icon),
    "view_folder": lambda s: smooth(25 * s, 25 * s, folder_icon),
    "view_web": lambda s: smooth(25 * s, 25 * s, web_icon),
    "view_document": lambda s: smooth(20 * s, 23 * s, document_icon),
}


def main():
    for name, draw in PICTURES.items():
        (ASSETS / f"{name}.png").write_bytes(draw(1))
        (ASSETS / f"{name}@2x.png").write_bytes(draw(2))
    (ASSETS / "dist" / "logo.ico").write_bytes(ico(logo(32), 32))
    theme_icons()


if __name__ == "__main__":
    main()
