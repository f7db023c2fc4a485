#!/usr/bin/env python3
"""Draws the neutral emblem of the printed forms (emblem.png): a grey disc
with a ring and a five-pointed star, no mark of any office. Replaceable by an
emblem.png in the application folder."""
import math
import struct
import sys
import zlib

W, H = 396, 390
CX, CY = W / 2, H / 2


def star_contains(x, y, r_out, r_in):
    # Point in a five-pointed star centred on (CX, CY), first point up.
    pts = []
    for k in range(10):
        r = r_out if k % 2 == 0 else r_in
        a = -math.pi / 2 + k * math.pi / 5
        pts.append((CX + r * math.cos(a), CY + r * math.sin(a)))
    inside = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def pixel(x, y):
    d = math.hypot(x - CX, y - CY)
    if d > 176:
        return 255
    if d > 168:
        return 64
    if 120 < d < 126:
        return 64
    if star_contains(x, y, 100, 40):
        return 64
    return 216


def main(out):
    rows = b"".join(b"\x00" + bytes(pixel(x + 0.5, y + 0.5) for x in range(W)) for y in range(H))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 0, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(out, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "emblem.png")
