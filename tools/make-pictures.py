#!/usr/bin/env python3
"""Draws the program's pictures: 16-colour Windows bitmaps and window icon,
and the desktop icon as PNGs of every size and a scalable SVG.

Standard library only; run from the repository root. The output is committed,
so the build never needs Python: rerun this after changing a drawing.
"""
import math
import struct
import zlib
from pathlib import Path

# The standard 16-colour palette, in its usual index order.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GRAY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(8, 16)


class Canvas:
    def __init__(self, width, height, fill):
        self.width, self.height = width, height
        self.pixels = [[fill] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def rect(self, left, top, right, bottom, colour):
        """Fills the rectangle, right and bottom included."""
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.put(x, y, colour)

    def line(self, x0, y0, x1, y1, colour, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            self.rect(x, y, x + width - 1, y + width - 1, colour)

    def disc(self, cx, cy, radius, colour):
        for y in range(self.height):
            for x in range(self.width):
                if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                    self.put(x, y, colour)

    def pattern(self, left, top, rows, colour, scale=1):
        for j, row in enumerate(rows):
            for i, c in enumerate(row):
                if c == '#':
                    self.rect(left + i * scale, top + j * scale,
                              left + (i + 1) * scale - 1, top + (j + 1) * scale - 1, colour)

    def paste(self, other, left, top):
        for y in range(other.height):
            for x in range(other.width):
                self.put(left + x, top + y, other.pixels[y][x])


def dib(canvas, height_factor=1):
    """BITMAPINFOHEADER, palette and 4-bit rows (bottom-up)."""
    stride = ((canvas.width * 4 + 31) // 32) * 4
    rows = bytearray()
    for row in reversed(canvas.pixels):
        packed = bytearray(stride)
        for x, c in enumerate(row):
            packed[x // 2] |= c << (4 if x % 2 == 0 else 0)
        rows += packed
    header = struct.pack('<IiiHHIIiiII', 40, canvas.width, canvas.height * height_factor,
                         1, 4, 0, len(rows), 0, 0, 16, 0)
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in PALETTE)
    return header + palette + bytes(rows)


def write_bmp(path, canvas):
    body = dib(canvas)
    offset = 14 + 40 + 16 * 4
    Path(path).write_bytes(struct.pack('<2sIHHI', b'BM', 14 + len(body), 0, 0, offset) + body)


def write_ico(path, canvas):
    mask_stride = ((canvas.width + 31) // 32) * 4
    image = dib(canvas, 2) + bytes(mask_stride * canvas.height)  # every pixel opaque
    directory = struct.pack('<HHH', 0, 1, 1)
    entry = struct.pack('<BBBBHHII', canvas.width, canvas.height, 16, 0, 1, 4, len(image), 6 + 16)
    Path(path).write_bytes(directory + entry + image)


DIGITS = {
    '8': [" ## ", "#  #", "#  #", " ## ", "#  #", "#  #", " ## "],
    '1': [" # ", "## ", " # ", " # ", " # ", " # ", "###"],
    '0': [" ## ", "#  #", "#  #", "#  #", "#  #", "#  #", " ## "],
}


def main_icon():
    c = Canvas(32, 32, SILVER)
    c.rect(0, 0, 31, 1, WHITE)
    c.rect(0, 0, 1, 31, WHITE)
    c.rect(1, 30, 31, 31, GRAY)
    c.rect(30, 1, 31, 31, GRAY)
    c.line(0, 31, 31, 31, BLACK)
    c.line(31, 0, 31, 31, BLACK)
    c.pattern(4, 3, DIGITS['8'], BLACK, scale=2)
    c.pattern(15, 15, DIGITS['1'], BLACK, scale=2)
    c.pattern(22, 15, DIGITS['0'], BLACK, scale=2)
    # A quarter turn from the right of the 8 down towards the 10.
    for i in range(13):
        t = i / 12 * math.pi / 2
        c.rect(round(13 + 10 * math.sin(t)), round(4 + 8 * (1 - math.cos(t))),
               round(13 + 10 * math.sin(t)) + 1, round(4 + 8 * (1 - math.cos(t))) + 1, RED)
    c.pattern(20, 11, ["#####", " ### ", "  #  "], RED)
    return c


def bulb(lit):
    c = Canvas(16, 16, OLIVE)
    glass, base, rays, outline = (YELLOW, GRAY, YELLOW, BLACK) if lit else (OLIVE, OLIVE, OLIVE, GRAY)
    for x0, y0, x1, y1 in [(8, 0, 8, 1), (1, 6, 2, 6), (14, 6, 15, 6), (3, 1, 4, 2), (13, 1, 12, 2)]:
        c.line(x0, y0, x1, y1, rays)
    c.disc(8, 7, 4.6, outline)
    c.disc(8, 7, 3.6, glass)
    c.rect(6, 11, 10, 14, outline)
    c.rect(7, 11, 9, 13, base)
    c.line(7, 12, 9, 12, outline)
    if lit:
        c.put(6, 5, WHITE)
        c.put(7, 4, WHITE)
    else:  # the greyed image: the shape's lit edge
        c.line(11, 9, 11, 10, WHITE)
        c.line(11, 14, 10, 15, WHITE)
    return c


def door(enabled):
    c = Canvas(16, 16, OLIVE)
    frame, inside, leaf = (BLACK, BLACK, TEAL) if enabled else (GRAY, OLIVE, OLIVE)
    c.rect(6, 1, 13, 14, frame)
    c.rect(7, 2, 12, 14, inside)
    c.rect(3, 3, 5, 13, leaf)  # the leaf swung open towards the viewer
    c.line(2, 4, 2, 15, frame)
    c.line(3, 2, 6, 1, frame)
    c.put(4, 8, YELLOW if enabled else WHITE)
    c.line(0, 15, 15, 15, OLIVE)
    return c


def check(enabled):
    c = Canvas(16, 16, OLIVE)
    colour = GREEN if enabled else GRAY
    c.line(2, 8, 6, 12, colour, width=2)
    c.line(6, 12, 13, 3, colour, width=2)
    if not enabled:
        c.line(3, 10, 7, 14, WHITE)
        c.line(8, 13, 14, 5, WHITE)
    return c


def folder(enabled):
    """A folder with a sheet of paper in it: a file to open."""
    c = Canvas(16, 16, OLIVE)
    outline, body, paper = (BLACK, YELLOW, WHITE) if enabled else (GRAY, OLIVE, OLIVE)
    c.rect(1, 3, 6, 5, outline)  # the tab
    c.rect(2, 4, 5, 5, body)
    c.rect(1, 5, 14, 14, outline)  # the back
    c.rect(2, 6, 13, 13, body)
    c.rect(4, 2, 12, 9, outline)  # the sheet
    c.rect(5, 3, 11, 9, paper)
    for y in (4, 6, 8):
        c.line(6, y, 10, y, GRAY if enabled else OLIVE)
    c.rect(1, 9, 14, 14, outline)  # the front
    c.rect(2, 10, 13, 13, body)
    if not enabled:  # the greyed image: the shape's lit edge
        c.line(2, 15, 15, 15, WHITE)
        c.line(15, 6, 15, 15, WHITE)
    return c


def pair(first, second):
    c = Canvas(2 * first.width, first.height, OLIVE)
    c.paste(first, 0, 0)
    c.paste(second, first.width, 0)
    return c


def about_picture(scale=1.0):
    """Dark, dithered: a glow in the upper left over a faint rolling texture.
    At another scale the same picture is drawn afresh at that size, dithered
    on its own pixels."""
    bayer = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]
    levels = [BLACK, NAVY, GRAY, SILVER, WHITE]
    width, height = round(240 * scale), round(180 * scale)
    c = Canvas(width, height, BLACK)
    seed = 12345
    for y in range(height):
        for x in range(width):
            u, v = x / scale, y / scale
            seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
            noise = (seed >> 16) / 32768.0 - 0.5
            glow = max(0.0, 1.0 - math.hypot(u - 20, v - 15) / 130.0) ** 2.6
            texture = 0.035 * (1 + math.sin(u / 9.0 + math.sin(v / 13.0) * 2.0))
            value = min(0.999, max(0.0, glow * 1.1 + texture * (1 - glow) + noise * 0.05))
            scaled = value * (len(levels) - 1)
            base = int(scaled)
            threshold = (bayer[y % 4][x % 4] + 0.5) / 16.0
            index = base + (1 if scaled - base > threshold else 0)
            c.put(x, y, levels[min(index, len(levels) - 1)])
    return c


# Larger versions for screens with more device pixels to a designed pixel,
# each in a file named for its scale ("about@1.6x.bmp"). The glyphs are drawn
# again at each size from one drawing on 32 pixels, with lines of whole
# pixels, not enlarged: at 1.25 and 1.5 times for 120 and 144 pixels per
# inch, at twice for 192.
ABOUT_SCALES = (0.8, 1.2, 1.4, 1.6)
GLYPH_SCALES = (1.25, 1.5, 2)


def _scaled(size):
    """Coordinates and line widths of a drawing designed on 32 pixels, for
    size pixels: rounded to whole pixels, a line never thinner than one."""
    f = size / 32
    return (lambda v: round(v * f)), (lambda w: max(1, round(w * f))), f


def bulb_at(size, lit):
    p, w, f = _scaled(size)
    c = Canvas(size, size, OLIVE)
    glass, base, rays, outline = (YELLOW, GRAY, YELLOW, BLACK) if lit else (OLIVE, OLIVE, OLIVE, GRAY)
    for angle in (-90, -150, -30, -120, -60, 180, 0):
        t = math.radians(angle)
        c.line(p(16 + 12 * math.cos(t)), p(14 + 12 * math.sin(t)),
               p(16 + 15 * math.cos(t)), p(14 + 15 * math.sin(t)), rays, width=w(2))
    c.disc(15.5 * f, 14 * f, 9.2 * f, outline)
    c.disc(15.5 * f, 14 * f, 8.0 * f, glass)
    c.rect(p(12), p(22), p(19), p(29), outline)
    c.rect(p(13), p(22), p(18), p(27), base)
    for y in (24, 26):
        c.line(p(13), p(y), p(18), p(y), outline)
    if lit:
        for x, y in ((11, 10), (11, 11), (12, 9), (13, 8), (14, 8)):
            c.put(p(x), p(y), WHITE)
    else:  # the greyed image: the shape's lit edge
        c.line(p(23), p(17), p(21), p(21), WHITE)
        c.line(p(20), p(30), p(13), p(30), WHITE)
    return c


def door_at(size, enabled):
    p, w, _ = _scaled(size)
    c = Canvas(size, size, OLIVE)
    frame, inside, leaf = (BLACK, BLACK, TEAL) if enabled else (GRAY, OLIVE, OLIVE)
    c.rect(p(12), p(2), p(27), p(29), frame)
    c.rect(p(14), p(4), p(25), p(29), inside)
    c.rect(p(6), p(6), p(11), p(27), leaf)  # the leaf swung open towards the viewer
    c.line(p(5), p(8), p(5), p(31), frame)
    c.line(p(5), p(8), p(12), p(2), frame)
    c.line(p(6), p(28), p(11), p(28), frame)
    c.rect(p(8), p(16), p(9), p(17), YELLOW if enabled else WHITE)
    return c


def check_at(size, enabled):
    p, w, _ = _scaled(size)
    c = Canvas(size, size, OLIVE)
    colour = GREEN if enabled else GRAY
    c.line(p(4), p(16), p(12), p(24), colour, width=w(3))
    c.line(p(12), p(24), p(26), p(6), colour, width=w(3))
    if not enabled:
        c.line(p(6), p(20), p(13), p(27), WHITE)
        c.line(p(15), p(26), p(28), p(9), WHITE)
    return c


def folder_at(size, enabled):
    p, w, _ = _scaled(size)
    c = Canvas(size, size, OLIVE)
    outline, body, paper = (BLACK, YELLOW, WHITE) if enabled else (GRAY, OLIVE, OLIVE)
    line = w(2) - 1
    c.rect(p(2), p(6), p(13), p(11), outline)  # the tab
    c.rect(p(2) + w(2), p(6) + w(2), p(13) - w(2), p(11), body)
    c.rect(p(2), p(10), p(29), p(29), outline)  # the back
    c.rect(p(2) + w(2), p(10) + w(2), p(29) - w(2), p(29) - w(2), body)
    c.rect(p(8), p(4), p(25), p(19), outline)  # the sheet
    c.rect(p(8) + w(2), p(4) + w(2), p(25) - w(2), p(19), paper)
    for y in (8, 12, 16):
        c.rect(p(11), p(y), p(22), p(y) + line, GRAY if enabled else OLIVE)
    c.rect(p(2), p(18), p(29), p(29), outline)  # the front
    c.rect(p(2) + w(2), p(18) + w(2), p(29) - w(2), p(29) - w(2), body)
    if not enabled:  # the greyed image: the shape's lit edge
        c.rect(p(4), p(30), p(31), p(31), WHITE)
        c.rect(p(30), p(12), p(31), p(31), WHITE)
    return c


def ring(c, cx, cy, rx, ry, width, colour, quarter=None):
    """An elliptic line of about width pixels; quarter 'top-right' keeps the
    part above and right of the centre."""
    for y in range(c.height):
        for x in range(c.width):
            u, v = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
            if quarter == 'top-right' and (u < 0 or v > 0):
                continue
            d = math.hypot(u, v)
            slope = math.hypot(u / rx, v / ry) / d if d else 1 / min(rx, ry)
            if abs(d - 1) / slope <= width / 2:  # the distance to the ellipse, in pixels
                c.put(x, y, colour)


def main_icon_2x():
    """The window icon drawn again at 64 x 64, with strokes of its own."""
    c = Canvas(64, 64, SILVER)
    c.rect(0, 0, 63, 1, WHITE)
    c.rect(0, 0, 1, 63, WHITE)
    c.rect(1, 61, 63, 62, GRAY)
    c.rect(61, 1, 62, 62, GRAY)
    c.line(0, 63, 63, 63, BLACK)
    c.line(63, 0, 63, 63, BLACK)
    ring(c, 16, 13, 5.5, 5.5, 3, BLACK)  # the 8
    ring(c, 16, 26.5, 6.5, 6.5, 3, BLACK)
    c.rect(35, 30, 37, 57, BLACK)  # the 1
    c.line(35, 31, 31, 35, BLACK, width=2)
    c.rect(31, 55, 41, 57, BLACK)
    ring(c, 51.5, 43.5, 6.5, 13, 3, BLACK)  # the 0
    ring(c, 26, 24.5, 20, 16, 3, RED, quarter='top-right')  # the arrow
    for r in range(6):
        c.rect(40 + r, 22 + r, 50 - r, 22 + r, RED)
    return c


def write_larger_versions(root):
    write_ico(root / 'app/resources/mainicon@2x.ico', main_icon_2x())
    for scale in GLYPH_SCALES:
        size = round(16 * scale)
        write_bmp(root / f'app/resources/apropos@{scale}x.bmp', pair(bulb_at(size, True), bulb_at(size, False)))
        write_bmp(root / f'app/resources/fichier@{scale}x.bmp', pair(folder_at(size, True), folder_at(size, False)))
        write_bmp(root / f'platform/resources/close@{scale}x.bmp', pair(door_at(size, True), door_at(size, False)))
        write_bmp(root / f'platform/resources/ok@{scale}x.bmp', pair(check_at(size, True), check_at(size, False)))
    for scale in ABOUT_SCALES:
        write_bmp(root / f'app/resources/about@{scale}x.bmp', about_picture(scale))


# The desktop icon: the window icon's design (tile, 8, arrow, 10) drawn with
# shapes on a 32-unit square, so that one drawing gives the PNGs of every size
# and the scalable SVG. Each shape tells its signed distance (negative inside)
# for the raster, and gives its SVG element in a colour, or bare for a clip.
def _fill(colour):
    return ' fill="%s"' % colour if colour else ''


def _stroke(colour, width):
    return ' fill="none" stroke-width="%g" stroke-linecap="round"%s' % (
        width, ' stroke="%s"' % colour if colour else '')


class RoundRect:
    def __init__(self, left, top, right, bottom, radius):
        self.left, self.top, self.right, self.bottom, self.radius = left, top, right, bottom, radius

    def distance(self, x, y):
        cx, cy = (self.left + self.right) / 2, (self.top + self.bottom) / 2
        qx = abs(x - cx) - (self.right - self.left) / 2 + self.radius
        qy = abs(y - cy) - (self.bottom - self.top) / 2 + self.radius
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - self.radius

    def shifted(self, dx, dy):
        return RoundRect(self.left + dx, self.top + dy, self.right + dx, self.bottom + dy, self.radius)

    def svg(self, colour=None):
        return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g"%s/>' % (
            self.left, self.top, self.right - self.left, self.bottom - self.top, self.radius,
            _fill(colour))


class Clipped:
    """The part of a round rectangle inside all the others."""
    def __init__(self, shape, *clips):
        self.shape, self.clips = shape, clips

    def distance(self, x, y):
        return max(s.distance(x, y) for s in (self.shape, *self.clips))

    def defs(self):
        return ['<clipPath id="%s">%s</clipPath>' % (_clip_id(c), c.svg()) for c in self.clips]

    def svg(self, colour=None):
        element = self.shape.svg(colour)
        for clip in self.clips:
            element = '<g clip-path="url(#%s)">%s</g>' % (_clip_id(clip), element)
        return element


def _clip_id(shape):
    return 'clip%08x' % zlib.crc32(shape.svg().encode())


def _segment_distance(x, y, x0, y0, x1, y1):
    dx, dy = x1 - x0, y1 - y0
    t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy or 1)))
    return math.hypot(x - x0 - t * dx, y - y0 - t * dy)


class Stroke:
    """A line of the given width with round ends."""
    def __init__(self, x0, y0, x1, y1, width):
        self.points, self.width = (x0, y0, x1, y1), width

    def distance(self, x, y):
        return _segment_distance(x, y, *self.points) - self.width / 2

    def svg(self, colour=None):
        return '<line x1="%g" y1="%g" x2="%g" y2="%g"%s/>' % (
            *self.points, _stroke(colour, self.width))


class Loop:
    """The outline of a stadium: the points at `radius` from a segment."""
    def __init__(self, x0, y0, x1, y1, radius, width):
        self.points, self.radius, self.width = (x0, y0, x1, y1), radius, width

    def distance(self, x, y):
        return abs(_segment_distance(x, y, *self.points) - self.radius) - self.width / 2

    def svg(self, colour=None):
        x0, y0, x1, y1 = self.points
        r = self.radius
        return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g"%s/>' % (
            min(x0, x1) - r, min(y0, y1) - r, abs(x1 - x0) + 2 * r, abs(y1 - y0) + 2 * r, r,
            _stroke(colour, self.width))


class Arc:
    """A line along a quarter circle, clockwise from the top of its centre to the right."""
    def __init__(self, cx, cy, radius, width):
        self.cx, self.cy, self.radius, self.width = cx, cy, radius, width

    def distance(self, x, y):
        if x >= self.cx and y <= self.cy:
            return abs(math.hypot(x - self.cx, y - self.cy) - self.radius) - self.width / 2
        return min(math.hypot(x - self.cx, y - self.cy + self.radius),
                   math.hypot(x - self.cx - self.radius, y - self.cy)) - self.width / 2

    def svg(self, colour=None):
        return '<path d="M %g %g A %g %g 0 0 1 %g %g"%s/>' % (
            self.cx, self.cy - self.radius, self.radius, self.radius,
            self.cx + self.radius, self.cy, _stroke(colour, self.width))


class Triangle:
    def __init__(self, *points):
        self.points = points  # clockwise on screen

    def edges(self):
        return [(*self.points[i], *self.points[(i + 1) % 3]) for i in range(3)]

    def distance(self, x, y):
        outside = max(((x - x0) * (y1 - y0) - (y - y0) * (x1 - x0)) / math.hypot(x1 - x0, y1 - y0)
                      for x0, y0, x1, y1 in self.edges())
        if outside <= 0:
            return outside
        return min(_segment_distance(x, y, *edge) for edge in self.edges())

    def svg(self, colour=None):
        return '<polygon points="%s"%s/>' % (' '.join('%g,%g' % p for p in self.points),
                                              _fill(colour))


def desktop_icon_layers():
    """(colour, shape) from the bottom up, in units of a 32-unit square. Lines
    are 2 units wide on odd units, so that they fall on whole pixels at 16 px."""
    tile = RoundRect(0.5, 0.5, 31.5, 31.5, 2.5)
    lit = Clipped(tile, tile.shifted(-1, -1))
    shade = Clipped(tile, tile.shifted(-1, -1), tile.shifted(1.5, 1.5))
    face = RoundRect(2, 2, 29, 29, 1)
    return [
        (BLACK, tile), (WHITE, lit), (GRAY, shade), (SILVER, face),
        # the 8
        (BLACK, Loop(8, 6, 8, 6, 3, 2)), (BLACK, Loop(8, 12, 8, 14, 3, 2)),
        # the arrow from the 8 to the 10
        (RED, Arc(13, 11, 8, 2)), (RED, Triangle((18, 11), (24, 11), (21, 14.5))),
        # the 10
        (BLACK, Stroke(17, 17, 17, 27, 2)), (BLACK, Stroke(17, 17, 15, 19, 2)),
        (BLACK, Stroke(15, 27, 19, 27, 2)),
        (BLACK, Loop(25, 20, 25, 24, 3, 2)),
    ]


def render_icon(size, layers):
    """Premultiplied RGBA rows: each layer laid over those below, its edge
    smoothed over a pixel."""
    scale = size / 32
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            x, y = (px + 0.5) / scale, (py + 0.5) / scale
            pixel = (0.0, 0.0, 0.0, 0.0)
            for colour, shape in layers:
                coverage = min(1.0, max(0.0, 0.5 - shape.distance(x, y) * scale))
                if coverage:
                    pixel = tuple(v * (1 - coverage) + c * coverage
                                  for v, c in zip(pixel, (*PALETTE[colour], 1.0)))
            row.append(pixel)
        rows.append(row)
    return rows


def write_png_rgba(path, rows):
    def channels(r, g, b, a):
        return [round(v / a) if a else 0 for v in (r, g, b)] + [round(a * 255)]
    raw = b''.join(b'\0' + bytes(v for pixel in row for v in channels(*pixel)) for row in rows)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    header = struct.pack('>IIBBBBB', len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    Path(path).write_bytes(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) +
                           chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def write_svg(path, layers):
    defs = dict.fromkeys(d for _, shape in layers if isinstance(shape, Clipped) for d in shape.defs())
    body = '\n  '.join(shape.svg('#%02x%02x%02x' % PALETTE[colour]) for colour, shape in layers)
    Path(path).write_text('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" '
                          'viewBox="0 0 32 32">\n  <defs>%s</defs>\n  %s\n</svg>\n'
                          % (''.join(defs), body))


ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def main():
    root = Path(__file__).resolve().parent.parent
    write_ico(root / 'app/resources/mainicon.ico', main_icon())
    layers = desktop_icon_layers()
    icons = root / 'app/desktop/icons'
    for size in ICON_SIZES:
        write_png_rgba(icons / f'{size}x{size}.png', render_icon(size, layers))
    write_svg(icons / 'scalable.svg', layers)
    write_bmp(root / 'app/resources/apropos.bmp', pair(bulb(True), bulb(False)))
    write_bmp(root / 'app/resources/fichier.bmp', pair(folder(True), folder(False)))
    write_bmp(root / 'app/resources/about.bmp', about_picture())
    write_bmp(root / 'platform/resources/close.bmp', pair(door(True), door(False)))
    write_bmp(root / 'platform/resources/ok.bmp', pair(check(True), check(False)))
    write_larger_versions(root)


if __name__ == '__main__':
    main()
