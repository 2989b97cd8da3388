#!/usr/bin/env python3
"""Draws the installed game's icons: an orange plank pinned by a screw over
the level map's meadow, in the wood skin's colours.

    web/icons.py OUT_DIR

writes icon-192.png and icon-512.png (rounded square, corners clear, for
home screens that show the icon as it is), maskable-192.png and
maskable-512.png (full bleed, the picture inside the middle 80 % that every
mask shape keeps) and apple-touch-icon.png (180 px, full bleed: that
platform rounds the corners itself). The same script always draws the same
bytes. Only the standard library: shapes are signed distances, each pixel
covered by how far its centre lies inside, so edges are smooth without
drawing at a larger size.
"""
import math
import os
import struct
import sys
import zlib


def colour(hex_text):
    value = int(hex_text.lstrip('#'), 16)
    return ((value >> 16) & 255) / 255.0, ((value >> 8) & 255) / 255.0, (value & 255) / 255.0


# The map's meadow (ui/map/MapPictures.cpp) and the wood skin (content/skins/wood.json).
MEADOW_TOP = colour('#8CCB5E')
MEADOW_BOTTOM = colour('#5E9F43')
PLANK = colour('#CA780E')
PLANK_EDGE = colour('#8A4F08')
PLANK_LIGHT = colour('#E39A3A')
HOLE = colour('#3E2614')
SCREW_RIM = colour('#8E949E')
SCREW_HEAD = colour('#F3F5F8')
SCREW_SLOT = colour('#4A4F59')


def box(px, py, half_w, half_h, radius):
    """Signed distance to a rounded rectangle centred on the origin."""
    qx = abs(px) - half_w + radius
    qy = abs(py) - half_h + radius
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


class Canvas:
    """RGBA pixels as floats 0..1, painted shape over shape."""

    def __init__(self, size):
        self.size = size
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]

    def paint(self, bounds, distance, fill):
        """Covers every pixel of `bounds` (x0, y0, x1, y1 in pixels) by how
        far inside `distance(x, y)` (pixels, negative inside) its centre is,
        in `fill(x, y)`'s colour."""
        x0, y0, x1, y1 = (max(0, min(self.size, int(v))) for v in
                          (math.floor(bounds[0]) - 1, math.floor(bounds[1]) - 1,
                           math.ceil(bounds[2]) + 1, math.ceil(bounds[3]) + 1))
        for y in range(y0, y1):
            row = y * self.size
            for x in range(x0, x1):
                cx, cy = x + 0.5, y + 0.5
                cover = min(max(0.5 - distance(cx, cy), 0.0), 1.0)
                if cover <= 0.0:
                    continue
                r, g, b = fill(cx, cy)
                pixel = self.pixels[row + x]
                keep = 1.0 - cover
                alpha = cover + pixel[3] * keep
                for i, value in enumerate((r, g, b)):
                    pixel[i] = (value * cover + pixel[i] * pixel[3] * keep) / alpha
                pixel[3] = alpha

    def png(self):
        # Rows as they are: the flat fields and the rows of one gradient
        # colour pack smaller so than as differences.
        raw = bytearray()
        for y in range(self.size):
            raw.append(0)
            for pixel in self.pixels[y * self.size:(y + 1) * self.size]:
                raw.extend(round(min(max(v, 0.0), 1.0) * 255) for v in pixel)

        def chunk(kind, data):
            return (struct.pack('>I', len(data)) + kind + data +
                    struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))

        header = struct.pack('>IIBBBBB', self.size, self.size, 8, 6, 0, 0, 0)
        return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) +
                chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b''))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def draw(size, rounded, picture_share):
    """The icon at `size` pixels; `rounded` clears the corners; the picture
    fills `picture_share` of the side."""
    canvas = Canvas(size)
    s = float(size)
    corner = s * 0.2 if rounded else 0.0
    canvas.paint((0, 0, s, s), lambda x, y: box(x - s / 2, y - s / 2, s / 2, s / 2, corner),
                 lambda x, y: mix(MEADOW_TOP, MEADOW_BOTTOM, y / s))

    unit = s * picture_share  # the picture's side
    cx, cy = s / 2, s / 2
    angle = math.radians(-30.0)
    cos_a, sin_a = math.cos(angle), math.sin(angle)

    def along(x, y):  # into the plank's frame
        dx, dy = x - cx, y - cy
        return dx * cos_a + dy * sin_a, -dx * sin_a + dy * cos_a

    half_w, half_h, radius = unit * 0.5, unit * 0.17, unit * 0.17
    reach = half_w + half_h
    bounds = (cx - reach, cy - reach, cx + reach, cy + reach)
    edge = unit * 0.035
    canvas.paint(bounds, lambda x, y: box(*along(x, y), half_w, half_h, radius), lambda x, y: PLANK_EDGE)
    canvas.paint(bounds, lambda x, y: box(*along(x, y), half_w - edge, half_h - edge, radius - edge),
                 lambda x, y: mix(PLANK_LIGHT, PLANK, min(max((along(x, y)[1] + half_h) / (2 * half_h), 0.0), 1.0)))

    # An empty hole at one end, the screw at the other.
    hole_r = unit * 0.085
    ends = [(-half_w + radius, 0.0), (half_w - radius, 0.0)]
    points = [(cx + ex * cos_a - ey * sin_a, cy + ex * sin_a + ey * cos_a) for ex, ey in ends]
    hx, hy = points[0]
    canvas.paint((hx - hole_r, hy - hole_r, hx + hole_r, hy + hole_r),
                 lambda x, y: math.hypot(x - hx, y - hy) - hole_r, lambda x, y: HOLE)
    sx, sy = points[1]
    head_r = unit * 0.16
    rim = unit * 0.03
    around = (sx - head_r, sy - head_r, sx + head_r, sy + head_r)
    canvas.paint(around, lambda x, y: math.hypot(x - sx, y - sy) - head_r, lambda x, y: SCREW_RIM)
    canvas.paint(around, lambda x, y: math.hypot(x - sx, y - sy) - (head_r - rim),
                 lambda x, y: mix(SCREW_HEAD, SCREW_RIM, min(max((y - sy + head_r) / (2 * head_r), 0.0), 1.0) * 0.35))
    slot_half, slot_w = head_r * 0.62, unit * 0.022
    slot = math.radians(20.0)
    sc, ss = math.cos(slot), math.sin(slot)

    def cross(x, y):
        dx, dy = x - sx, y - sy
        u, v = dx * sc + dy * ss, -dx * ss + dy * sc
        return min(box(u, v, slot_half, slot_w, slot_w), box(u, v, slot_w, slot_half, slot_w))

    canvas.paint(around, cross, lambda x, y: SCREW_SLOT)
    return canvas.png()


ICONS = [
    ('icon-192.png', 192, True, 0.78),
    ('icon-512.png', 512, True, 0.78),
    # Every mask keeps a circle of 80 % of the side: the picture fits in it.
    ('maskable-192.png', 192, False, 0.56),
    ('maskable-512.png', 512, False, 0.56),
    ('apple-touch-icon.png', 180, False, 0.7),
]


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: icons.py OUT_DIR')
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, size, rounded, share in ICONS:
        with open(os.path.join(out, name), 'wb') as f:
            f.write(draw(size, rounded, share))


if __name__ == '__main__':
    main()
