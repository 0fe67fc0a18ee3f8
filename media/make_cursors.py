#!/usr/bin/env python3
"""Makes the program's blinking cursors: the list and toolbar arrows and the hand of tabs
and dialog buttons, each an animated cursor file (.ani) whose two steps show the cursor
lit and then dimmed to its outline, half a second each.

Run from anywhere: python3 media/make_cursors.py
"""
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "kursorlar")
SIDE = 32
JIFFIES = 30  # sixtieths of a second per step

ARROW = [(1, 1), (1, 19), (5.5, 14.5), (9, 22), (12, 20.5), (8.5, 13.5), (14.5, 13.5)]
# the hand: pointing finger, palm and two folded fingers
HAND = [(9, 1, 5, 16), (6, 13, 17, 15), (14, 10, 4, 8), (18, 11, 4, 8)]


def in_polygon(x, y, poly):
    inside = False
    for i, (x1, y1) in enumerate(poly):
        x2, y2 = poly[i - 1]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def in_hand(x, y):
    return any(rx <= x < rx + rw and ry <= y < ry + rh for rx, ry, rw, rh in HAND)


def picture(shape, fill, edge):
    """Rows of (r, g, b, a), top row first: the shape filled, its border in `edge`."""
    def inside(x, y):
        return 0 <= x < SIDE and 0 <= y < SIDE and shape(x + 0.5, y + 0.5)

    rows = []
    for y in range(SIDE):
        row = []
        for x in range(SIDE):
            if not inside(x, y):
                row.append((0, 0, 0, 0))
            elif all(inside(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                row.append(fill)
            else:
                row.append(edge)
        rows.append(row)
    return rows


def cursor_file(rows, hot_x, hot_y):
    """A one-image cursor file: 32-bit colour with alpha and an all-clear mask."""
    colour = b"".join(struct.pack("<4B", b, g, r, a) for row in reversed(rows) for r, g, b, a in row)
    mask = bytes(SIDE * SIDE // 8)
    info = struct.pack("<IiiHHIIiiII", 40, SIDE, 2 * SIDE, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    image = info + colour + mask
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", SIDE, SIDE, 0, 0, hot_x, hot_y, len(image), 6 + 16)
    return directory + entry + image


def chunk(tag, body):
    return tag + struct.pack("<I", len(body)) + body + (b"\0" if len(body) % 2 else b"")


def ani(frames):
    steps = len(frames)
    header = struct.pack("<9I", 36, steps, steps, SIDE, SIDE, 32, 1, JIFFIES, 1)
    icons = b"".join(chunk(b"icon", f) for f in frames)
    body = b"ACON" + chunk(b"anih", header) + chunk(b"LIST", b"fram" + icons)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def main():
    os.makedirs(HERE, exist_ok=True)
    black, dim = (0, 0, 0, 255), (150, 150, 150, 255)
    lively, clear = (255, 250, 205, 255), (0, 0, 0, 0)
    arrow = lambda x, y: in_polygon(x, y, ARROW)
    shapes = {
        "oddiy_kursor": (arrow, 1, 1),
        "oddiy_kursor2": (arrow, 1, 1),
        "qul": (in_hand, 11, 1),
    }
    for name, (shape, hx, hy) in shapes.items():
        lit = cursor_file(picture(shape, lively, black), hx, hy)
        dimmed = cursor_file(picture(shape, clear, dim), hx, hy)
        with open(os.path.join(HERE, name + ".ani"), "wb") as f:
            f.write(ani([lit, dimmed]))


if __name__ == "__main__":
    main()
