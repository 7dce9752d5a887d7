#!/usr/bin/env python3
"""Draws the picture of the update notice (bitmap 337 of PLOSKA32): a page of news with a
star, 132 by 140 pixels in 16 colours, written as a PNG.

    python3 tools/pictures/update_picture.py general/resources/update_picture.png
"""
import struct
import sys
import zlib

WIDTH, HEIGHT = 132, 140

# The sixteen colours of the picture.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, NAVY, TEAL, SILVER, GREY, RED, YELLOW, WHITE = 0, 4, 6, 7, 8, 9, 11, 15


def draw():
    pixels = [[TEAL if (x + y) % 2 else NAVY for x in range(WIDTH)] for y in range(HEIGHT)]

    def rect(x0, y0, x1, y1, colour):
        for y in range(max(y0, 0), min(y1, HEIGHT)):
            for x in range(max(x0, 0), min(x1, WIDTH)):
                pixels[y][x] = colour

    # The page with its shadow and folded corner.
    rect(26, 20, 114, 130, GREY)
    rect(20, 14, 108, 124, WHITE)
    for i in range(16):
        for x in range(108 - 16 + i, 108):
            pixels[14 + i][x] = SILVER if x - (108 - 16) < i + 1 else pixels[14 + i][x]
    # Lines of text, the headline in red.
    rect(30, 28, 84, 34, RED)
    for row in range(6):
        y = 44 + row * 10
        rect(30, y, 98 - (row % 3) * 12, y + 3, GREY)
    # A star burst: "new".
    cx, cy, r = 92, 104, 17
    for y in range(cy - r, cy + r + 1):
        for x in range(cx - r, cx + r + 1):
            dx, dy = x - cx, y - cy
            d2 = dx * dx + dy * dy
            spike = abs(dx) < 3 or abs(dy) < 3 or abs(abs(dx) - abs(dy)) < 3
            if d2 <= (r - 6) ** 2 or (spike and d2 <= r * r):
                pixels[y][x] = YELLOW
    # An exclamation mark in the star.
    rect(90, 94, 94, 106, BLACK)
    rect(90, 109, 94, 113, BLACK)
    return pixels


def png(pixels):
    raw = b"".join(
        b"\x00" + bytes((row[x] << 4) | row[x + 1] for x in range(0, WIDTH, 2)) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 4, 3, 0, 0, 0)
    palette = b"".join(bytes(colour) for colour in PALETTE)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(png(draw()))
