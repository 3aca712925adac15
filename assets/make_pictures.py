#!/usr/bin/env python3
"""Draws the program's own neutral pictures as PNG files. Run it from this folder."""
import math
import struct
import zlib


class Canvas:
    def __init__(self, w, h, colour):
        self.w, self.h = w, h
        self.px = [[colour] * w for _ in range(h)]

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.h, y1)):
            row = self.px[y]
            for x in range(max(0, x0), min(self.w, x1)):
                row[x] = colour

    def disc(self, cx, cy, r, colour):
        for y in range(max(0, int(cy - r)), min(self.h, int(cy + r) + 1)):
            for x in range(max(0, int(cx - r)), min(self.w, int(cx + r) + 1)):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.px[y][x] = colour

    def line(self, x0, y0, x1, y1, colour, width=1):
        n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(n + 1):
            t = i / n
            self.disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, colour)

    def polygon(self, points, colour):
        ys = [p[1] for p in points]
        for y in range(max(0, int(min(ys))), min(self.h, int(max(ys)) + 1)):
            xs = []
            for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
                if (ya <= y < yb) or (yb <= y < ya):
                    xs.append(xa + (y - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                self.rect(int(a), y, int(b) + 1, y + 1, colour)

    def save(self, name):
        # Colours of four values (red, green, blue, opacity) make a picture with transparency.
        kind = 6 if len(self.px[0][0]) == 4 else 2
        raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in self.px)
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, kind, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        open(name, "wb").write(png)

    def save_bmp(self, name):
        # 24 bits a pixel, rows bottom-up, each padded to four bytes.
        pad = b"\0" * (-self.w * 3 % 4)
        rows = b"".join(bytes(c for px in row for c in reversed(px[:3])) + pad for row in reversed(self.px))
        header = b"BM" + struct.pack("<IHHI", 54 + len(rows), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
        open(name, "wb").write(header + info + rows)


WHITE, BLUE, RED, GREEN, GREY = (255, 255, 255), (0, 56, 147), (215, 20, 26), (0, 128, 0), (192, 192, 192)

# Flags in their own proportions (3:2); the start window shows them 33 or 44 pixels wide.
FW, FH = 90, 60

def flag(name, draw):
    c = Canvas(FW, FH, WHITE)
    draw(c)
    c.save(name)

def union(c):
    c.rect(0, 0, FW, FH, BLUE)
    c.line(0, 0, FW - 1, FH - 1, WHITE, 12); c.line(FW - 1, 0, 0, FH - 1, WHITE, 12)
    c.line(0, 0, FW - 1, FH - 1, RED, 4); c.line(FW - 1, 0, 0, FH - 1, RED, 4)
    c.rect(0, 24, FW, 36, WHITE); c.rect(39, 0, 51, FH, WHITE)
    c.rect(0, 26, FW, 34, RED); c.rect(41, 0, 49, FH, RED)

def czech(c):
    c.rect(0, FH // 2, FW, FH, RED)
    c.polygon([(0, 0), (45, 30), (0, 60)], BLUE)

def slovak(c):
    c.rect(0, 20, FW, 40, BLUE); c.rect(0, 40, FW, FH, RED)
    c.rect(20, 14, 44, 44, WHITE)   # the shield's rim
    c.rect(22, 16, 42, 42, RED)
    c.rect(31, 19, 33, 36, WHITE)   # the double cross
    c.rect(26, 23, 38, 25, WHITE); c.rect(27, 28, 37, 30, WHITE)
    c.rect(22, 36, 42, 42, BLUE)    # the hills

flag("flag_en.png", union)
flag("flag_cs.png", czech)
flag("flag_sk.png", slovak)

# Start picture: a brake test on a grid.
start = Canvas(773, 520, (236, 240, 246))
for x in range(60, 720, 44):
    start.line(x, 60, x, 440, GREY)
for y in range(60, 441, 38):
    start.line(60, y, 716, y, GREY)
start.rect(57, 57, 719, 60, RED); start.rect(57, 440, 719, 443, RED)
start.rect(57, 57, 60, 443, RED); start.rect(716, 57, 719, 443, RED)
prev = None
for i in range(0, 656, 4):
    t = i / 655
    v = 0.82 * (1 - math.exp(-t * 14)) * (1 if t < 0.75 else max(0, 1 - (t - 0.75) * 5))
    p = (60 + i, 440 - v * 380)
    if prev:
        start.line(prev[0], prev[1], p[0], p[1], (0, 0, 255), 4)
    prev = p
start.save("start.png")

# Wait pictures: an hourglass emptying in three steps.
for step in range(3):
    c = Canvas(241, 241, WHITE)
    c.rect(60, 20, 181, 32, (90, 60, 30)); c.rect(60, 209, 181, 221, (90, 60, 30))
    c.polygon([(70, 32), (171, 32), (124, 120), (117, 120)], (210, 210, 210))
    c.polygon([(117, 121), (124, 121), (171, 209), (70, 209)], (210, 210, 210))
    top = 1 - step / 2
    bottom = step / 2
    if top > 0:
        y = 120 - 80 * top
        half = (120 - y) * 50 / 88
        c.polygon([(120 - half, y), (120 + half, y), (121, 120), (119, 120)], (230, 170, 40))
    if bottom > 0:
        y = 209 - 80 * bottom
        half = 50.5 * (y - 121) / 88
        c.polygon([(120 - half, y), (120 + half, y), (171, 209), (70, 209)], (230, 170, 40))
    if step < 2:
        c.rect(119, 120, 122, 205, (230, 170, 40))
    c.save("wait_%d.png" % (step + 1))

# Cursor selector pictures (57 x 31): a small curve with the active cursor and its number.
FUCHSIA = (255, 0, 255)
SEGMENTS = {"1": ["b", "c"], "2": ["a", "b", "g", "e", "d"]}

def digit(c, ch, x, y, colour):
    # Seven-segment digit, 7 x 13 pixels, top-left at (x, y), strokes 2 pixels wide.
    boxes = {"a": (0, 0, 7, 2), "b": (5, 0, 7, 7), "c": (5, 6, 7, 13), "d": (0, 11, 7, 13),
             "e": (0, 6, 2, 13), "f": (0, 0, 2, 7), "g": (0, 6, 7, 8)}
    for s in SEGMENTS[ch]:
        x0, y0, x1, y1 = boxes[s]
        c.rect(x + x0, y + y0, x + x1, y + y1, colour)


def cursor_picture(name, cursor_x, label):
    c = Canvas(57, 31, WHITE)
    c.rect(0, 0, 57, 1, GREY); c.rect(0, 30, 57, 31, GREY); c.rect(0, 0, 1, 31, GREY); c.rect(56, 0, 57, 31, GREY)
    prev = None
    for x in range(3, 54):
        t = (x - 3) / 50
        v = (1 - math.exp(-t * 9)) * (1 if t < 0.8 else max(0, 1 - (t - 0.8) * 5))
        p = (x, 26 - v * 18)
        if prev:
            c.line(prev[0], prev[1], p[0], p[1], (0, 0, 255), 2)
        prev = p
    c.rect(cursor_x, 3, cursor_x + 2, 28, FUCHSIA)
    c.polygon([(cursor_x - 4, 2), (cursor_x + 6, 2), (cursor_x + 1, 7)], FUCHSIA)
    digit(c, label, cursor_x + 5 if cursor_x < 28 else cursor_x - 12, 14, FUCHSIA)
    c.save(name)

cursor_picture("cursor_start.png", 14, "1")
cursor_picture("cursor_end.png", 41, "2")

# No-data picture for the graph (870 x 400): an empty plot under a "none" sign, without words,
# so that it says the same in every language.
nodata = Canvas(870, 400, WHITE)
LIGHT = (225, 225, 225)
for x in range(52, 802, 75):
    nodata.rect(x, 20, x + 1, 360, LIGHT)
for y in range(20, 361, 34):
    nodata.rect(52, y, 802, y + 1, LIGHT)
nodata.rect(50, 18, 804, 21, GREY); nodata.rect(50, 359, 804, 362, GREY)
nodata.rect(50, 18, 53, 362, GREY); nodata.rect(801, 18, 804, 362, GREY)
cx, cy = 427, 190
nodata.disc(cx, cy, 92, (170, 170, 170))
nodata.disc(cx, cy, 78, WHITE)
nodata.line(cx - 58, cy + 58, cx + 58, cy - 58, (170, 170, 170), 14)
nodata.save("no_data.png")

# Default logo of the instrument's printout (200 x 40, black on white): a brake curve beside the
# model number in seven-segment digits.
BLACK = (0, 0, 0)
BIG_SEGMENTS = {"4": "bcfg", "7": "abc", "1": "bc", "8": "abcdefg"}

def big_digit(c, ch, x, y):
    # 16 x 28 pixels, strokes 3 pixels wide.
    boxes = {"a": (0, 0, 16, 3), "b": (13, 0, 16, 15), "c": (13, 13, 16, 28), "d": (0, 25, 16, 28),
             "e": (0, 13, 3, 28), "f": (0, 0, 3, 15), "g": (0, 13, 16, 16)}
    for s in BIG_SEGMENTS[ch]:
        x0, y0, x1, y1 = boxes[s]
        c.rect(x + x0, y + y0, x + x1, y + y1, BLACK)

logo = Canvas(200, 40, WHITE)
logo.rect(0, 0, 200, 2, BLACK); logo.rect(0, 38, 200, 40, BLACK)
logo.rect(0, 0, 2, 40, BLACK); logo.rect(198, 0, 200, 40, BLACK)
prev = None
for x in range(8, 96):
    t = (x - 8) / 87
    v = (1 - math.exp(-t * 10)) * (1 if t < 0.7 else max(0, 1 - (t - 0.7) * 4))
    p = (x, 32 - v * 24)
    if prev:
        logo.line(prev[0], prev[1], p[0], p[1], BLACK, 2)
    prev = p
logo.rect(8, 33, 96, 34, BLACK)
for i, ch in enumerate("4718"):
    big_digit(logo, ch, 106 + i * 22, 6)
logo.save("logo.png")
# The same logo as the file an installed program ships for "Write logo".
logo.save_bmp("dec-logo.bmp")
# About picture (64 x 64): the instrument, a hand-held box whose display shows a brake test.
about = Canvas(64, 64, WHITE)
about.polygon([(14, 4), (50, 4), (56, 10), (56, 58), (50, 62), (14, 62), (8, 58), (8, 10)], (60, 70, 90))
about.rect(13, 9, 51, 35, (200, 225, 200))
prev = None
for x in range(15, 50):
    t = (x - 15) / 34
    v = (1 - math.exp(-t * 8)) * (1 if t < 0.75 else max(0, 1 - (t - 0.75) * 4))
    p = (x, 32 - v * 19)
    if prev:
        about.line(prev[0], prev[1], p[0], p[1], (0, 0, 255), 2)
    prev = p
for i, colour in enumerate([RED, GREEN, GREY]):
    about.disc(20 + i * 12, 46, 4, colour)
about.rect(16, 54, 48, 56, GREY)
about.save("about.png")

# Program icon: the instrument of the about picture on a transparent ground, at the sizes of the
# desktop's icon theme and as a scalable drawing of the same shapes in 64 units.
def brake_curve(x0, x1, y_base, height, knee):
    points = []
    for x in range(x0, x1 + 1):
        t = (x - x0) / (x1 - x0)
        v = (1 - math.exp(-t * 8)) * (1 if t < knee else max(0, 1 - (t - knee) * 4))
        points.append((x, y_base - v * height))
    return points

ICON_BODY = [(14, 4), (50, 4), (56, 10), (56, 58), (50, 62), (14, 62), (8, 58), (8, 10)]
ICON_CURVE = brake_curve(15, 49, 32, 19, 0.75)
ICON_LAMPS = [(20 + i * 12, 46, colour) for i, colour in enumerate([RED, GREEN, GREY])]

def icon(size):
    k = size / 64
    opaque = lambda colour: colour + (255,)
    c = Canvas(size, size, (0, 0, 0, 0))
    c.polygon([(x * k, y * k) for x, y in ICON_BODY], opaque((60, 70, 90)))
    c.rect(round(13 * k), round(9 * k), round(51 * k), round(35 * k), opaque((200, 225, 200)))
    for a, b in zip(ICON_CURVE, ICON_CURVE[1:]):
        c.line(a[0] * k, a[1] * k, b[0] * k, b[1] * k, opaque((0, 0, 255)), max(2, 2 * k))
    for x, y, colour in ICON_LAMPS:
        c.disc(x * k, y * k, 4 * k, opaque(colour))
    c.rect(round(16 * k), round(54 * k), round(48 * k), round(56 * k), opaque(GREY))
    c.save("icon_%d.png" % size)

icon(48)
icon(128)

def svg_colour(colour):
    return "#%02x%02x%02x" % colour

svg = ['<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">',
       '<polygon points="%s" fill="%s"/>' % (" ".join("%d,%d" % p for p in ICON_BODY), svg_colour((60, 70, 90))),
       '<rect x="13" y="9" width="38" height="26" fill="%s"/>' % svg_colour((200, 225, 200)),
       '<polyline points="%s" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round"/>'
       % (" ".join("%d,%.2f" % p for p in ICON_CURVE), svg_colour((0, 0, 255)))]
svg += ['<circle cx="%d" cy="%d" r="4" fill="%s"/>' % (x, y, svg_colour(colour)) for x, y, colour in ICON_LAMPS]
svg += ['<rect x="16" y="54" width="32" height="2" fill="%s"/>' % svg_colour(GREY), "</svg>"]
open("icon.svg", "w").write("\n".join(svg) + "\n")
