#!/usr/bin/env python3
"""Writes the quests' icons (content/Texture/Quest/, one per icon name of the quest table: a disc
in the quest kind's colour with a mark) and the tutorial guide's atlas (content/SpriteAtlas/Tutorial
over content/UI/Atlas/Tutorial.png: the coach's body and his smiling and plain faces). Run from the
repository root; the files are committed."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from png_file import write_png  # noqa: E402

ICONS = {
    "Quest_Win": ((236, 190, 60), "star"),
    "Quest_Hit": ((90, 180, 90), "bar"),
    "Quest_HomeRun": ((220, 90, 70), "ring"),
    "Quest_StrikeOut": ((80, 140, 230), "cross"),
    "Quest_Steal": ((170, 110, 220), "arrow"),
    "Quest_Shutout": ((70, 190, 200), "zero"),
    "Quest_Time": ((200, 200, 210), "clock"),
}


def mark(kind, u, v):
    """Whether the point (u, v in -1..1) lies on the icon's white mark."""
    r = math.hypot(u, v)
    a = math.atan2(v, u)
    if kind == "star":
        return r < 0.35 + 0.25 * math.cos(5 * a)
    if kind == "bar":
        return abs(u + v) < 0.18 and r < 0.7
    if kind == "ring":
        return 0.35 < r < 0.55
    if kind == "cross":
        return (abs(u - v) < 0.16 or abs(u + v) < 0.16) and r < 0.65
    if kind == "arrow":
        return (abs(v) < 0.12 and -0.6 < u < 0.3) or (0.2 < u < 0.6 and abs(v) < 0.6 - u)
    if kind == "zero":
        return abs(math.hypot(u / 0.7, v) - 0.6) < 0.12
    return (0.5 < r < 0.62) or (abs(u) < 0.07 and -0.05 < v < 0.45) or (abs(v) < 0.07 and 0 < u < 0.35)


def icon(colour, kind, size=64):
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            u, v = (x + 0.5) / size * 2 - 1, 1 - (y + 0.5) / size * 2
            r = math.hypot(u, v)
            if r > 0.95:
                row.append((0, 0, 0, 0))
            elif r > 0.85:
                row.append((40, 40, 50, 255))
            elif mark(kind, u, v):
                row.append((255, 255, 255, 255))
            else:
                row.append((*colour, 255))
        rows.append(row)
    return rows


def guide_atlas():
    """The coach: a 240 x 400 body (cap, shirt, trousers) and two 120 x 120 faces beside it."""
    width, height = 480, 400
    px = [[(0, 0, 0, 0)] * width for _ in range(height)]

    def put(x, y, colour):  # y from the top
        px[y][x] = colour + (255,)

    for y in range(height):
        for x in range(240):
            u = (x - 120) / 120
            if y < 150:
                continue  # the head is the face sprite
            if y < 300:
                half = 0.55 + 0.35 * min(1, (y - 150) / 60)
                if abs(u) < half:
                    put(x, y, (30, 70, 150) if abs(u) > 0.12 else (240, 240, 240))
            elif abs(u) < 0.75 and abs(abs(u) - 0.38) < 0.33:
                put(x, y, (200, 200, 205))
    for f, smile in enumerate((True, False)):
        ox = 240 + 120 * f
        for y in range(120):
            for x in range(120):
                u, v = (x - 60) / 55, (y - 62) / 55
                r = math.hypot(u, v)
                if v < -0.35 and abs(u) < 1.0 and v > -1.05:
                    put(ox + x, y, (30, 70, 150))  # the cap
                elif r < 0.85:
                    eye = any(math.hypot(u - e, v + 0.05) < 0.1 for e in (-0.32, 0.32))
                    mouth = (abs(math.hypot(u, v - 0.05) - 0.45) < 0.06 and v > 0.25) if smile else \
                        (abs(v - 0.45) < 0.05 and abs(u) < 0.3)
                    put(ox + x, y, (40, 30, 30) if eye or mouth else (240, 200, 160))
    write_png("content/UI/Atlas/Tutorial.png", width, height, px)
    # Atlas rectangles count from the bottom row.
    sprites = {"Guide_Body": [0, 0, 240, 400], "Guide_Face_Smile": [240, 280, 120, 120],
               "Guide_Face_Normal": [360, 280, 120, 120]}
    with open("content/SpriteAtlas/Tutorial.json", "w") as f:
        json.dump({"texture": "UI/Atlas/Tutorial", "sprites": {k: {"rect": v} for k, v in sprites.items()}}, f,
                  indent=1)
        f.write("\n")


def main():
    os.makedirs("content/Texture/Quest", exist_ok=True)
    for name, (colour, kind) in ICONS.items():
        write_png(f"content/Texture/Quest/{name}.png", 64, 64, icon(colour, kind))
    guide_atlas()


if __name__ == "__main__":
    main()
