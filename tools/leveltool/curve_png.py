#!/usr/bin/env python3
"""Draws the difficulty curve from `leveltool stats` output as a PNG.

Usage: leveltool stats | curve_png.py OUT.png

Per level, left to right: the shortest solution (all stages) as a dark bar
against the left scale, and the dead-end share along it as a red dot
against the same height scaled to the highest share. Grid lines mark every
tenth level. Standard library only.
"""
import struct
import sys
import zlib

W_PER_LEVEL, HEIGHT, MARGIN = 5, 300, 20


def rows(lines):
    for line in lines:
        cells = [c.strip() for c in line.split("|")[1:-1]]
        if len(cells) < 14 or not cells[0].endswith(".json"):
            continue
        shortest = sum(int(x) for x in cells[6].split("+") if x.isdigit())
        share = float(cells[9].rstrip("%")) / 100
        yield shortest, share


def png(path, pixels, width, height):
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 3:(y + 1) * width * 3]) for y in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    data = list(rows(sys.stdin))
    width, height = len(data) * W_PER_LEVEL + 2 * MARGIN, HEIGHT + 2 * MARGIN
    pixels = bytearray([255] * (width * height * 3))
    def put(x, y, colour):
        if 0 <= x < width and 0 <= y < height:
            pixels[(y * width + x) * 3:(y * width + x) * 3 + 3] = bytes(colour)
    top = max(s for s, _ in data) or 1
    top_share = max(d for _, d in data) or 1
    for n in range(0, len(data) + 1, 10):
        for y in range(MARGIN, MARGIN + HEIGHT):
            put(MARGIN + n * W_PER_LEVEL, y, (200, 200, 200))
    for i, (shortest, share) in enumerate(data):
        x0 = MARGIN + i * W_PER_LEVEL
        bar = round(HEIGHT * shortest / top)
        for x in range(x0 + 1, x0 + W_PER_LEVEL):
            for y in range(MARGIN + HEIGHT - bar, MARGIN + HEIGHT):
                put(x, y, (60, 70, 110))
        dot = MARGIN + HEIGHT - round(HEIGHT * share / top_share)
        for dx in range(W_PER_LEVEL):
            for dy in range(-1, 2):
                put(x0 + dx, dot + dy, (220, 40, 40))
    png(sys.argv[1], pixels, width, height)
    print("%s: %d levels, shortest up to %d moves, dead-end share up to %.0f%%" % (sys.argv[1], len(data), top, 100 * top_share))


if __name__ == "__main__":
    main()
