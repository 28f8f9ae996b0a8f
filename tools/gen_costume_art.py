#!/usr/bin/env python3
"""Makes the Costume atlas: the costume screen's three state buttons (put on, worn, rent) and the
buy box's three plan icons (a day, a week, for good). Run from the repository root; the files are
committed."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_file import write_png  # noqa: E402

CELL = 64
BUTTONS = {"C_BTN_001": ((40, 110, 200), (20, 60, 130)),
           "C_BTN_002": ((110, 115, 125), (70, 72, 80)),
           "C_BTN_003": ((235, 140, 30), (160, 80, 10))}


def button(fill, edge):
    def colour(x, y):
        border = x < 4 or y < 4 or x > CELL - 5 or y > CELL - 5
        return edge if border else fill
    return colour


def day_icon(x, y):
    """A sun: one day."""
    d = math.hypot(x + 0.5 - 32, y + 0.5 - 32)
    if d < 14:
        return (250, 200, 40)
    angle = math.atan2(y + 0.5 - 32, x + 0.5 - 32)
    if d < 26 and abs(math.sin(angle * 4)) > 0.92:
        return (250, 170, 30)
    return None


def week_icon(x, y):
    """A calendar page of seven days."""
    if not (8 <= x < 56 and 10 <= y < 54):
        return None
    if y >= 44:
        return (200, 50, 50)
    cx, cy = (x - 8) % 12, (y - 10) % 11
    return (70, 80, 100) if cx < 2 or cy < 2 else (240, 240, 240)


def forever_icon(x, y):
    """A five-pointed star: yours for good."""
    px, py = x + 0.5 - 32, y + 0.5 - 32
    angle = math.atan2(py, px) + math.pi / 2
    r = math.hypot(px, py)
    edge = 26 * (0.5 + 0.5 * abs(math.cos(2.5 * angle))) ** 1.4
    return (250, 215, 60) if r < max(edge, 10) else None


def main():
    sprites = list(BUTTONS) + ["C_ICON_001", "C_ICON_002", "C_ICON_003"]
    painters = [button(*BUTTONS[name]) for name in BUTTONS] + [day_icon, week_icon, forever_icon]
    width = CELL * len(sprites)
    rows = [[(0, 0, 0, 0)] * width for _ in range(CELL)]
    for cell, paint in enumerate(painters):
        for y in range(CELL):
            for x in range(CELL):
                colour = paint(x, y)
                if colour:
                    rows[y][cell * CELL + x] = colour + (255,)
    write_png("content/UI/Atlas/Costume.png", width, CELL, rows)
    with open("content/SpriteAtlas/Costume.json", "w") as f:
        json.dump({"texture": "UI/Atlas/Costume",
                   "sprites": {name: {"rect": [i * CELL, 0, CELL, CELL]} for i, name in enumerate(sprites)}},
                  f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
