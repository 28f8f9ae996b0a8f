#!/usr/bin/env python3
"""Generates the emblem pictures of the built-in content: for every row of Emblem.txt its small,
large and wide picture ("{name}_S", "_L", "_W" as the row names them), drawn from the shape word
in the name (a background's shield, circle, diamond or star; a centre's bat, ball, glove or
crown; a decoration's wings, laurel or ribbon, or nothing). The three layers are stacked on screen, so backgrounds
are opaque and the other two leave their edges clear. Run from anywhere: writes
content/Texture/Emblem/*.png.
"""
import math
import os

from png_file import write_png

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
SIZES = {"S": (64, 64), "L": (160, 160), "W": (256, 96)}

COLOURS = {
    "Shield": (40, 90, 170), "Circle": (30, 130, 100), "Diamond": (200, 90, 30), "Star": (110, 50, 150),
    "Bat": (205, 160, 95), "Ball": (245, 245, 240), "Glove": (150, 85, 40), "Crown": (245, 200, 60),
    "Wings": (235, 235, 245), "Laurel": (120, 175, 70), "Ribbon": (200, 40, 50),
}


def star(u, v, points=5, inner=0.45):
    angle = math.atan2(u, v) % (2 * math.pi / points) - math.pi / points
    r = math.hypot(u, v)
    edge = inner + (1 - inner) * (1 - abs(angle) / (math.pi / points))
    return r <= 0.95 * edge


# Each shape takes u, v in [-1, 1] (v up) and says whether the point is inside.
SHAPES = {
    "Shield": lambda u, v: abs(u) <= 0.8 and (v >= -0.1 or u * u + (v + 0.1) ** 2 * 1.2 <= 0.64) and v <= 0.85,
    "Circle": lambda u, v: u * u + v * v <= 0.85,
    "Diamond": lambda u, v: abs(u) + abs(v) <= 0.95,
    "Star": star,
    "Bat": lambda u, v: abs((u + v) / 1.414) <= 0.07 + 0.1 * max(0, (u - v) / 1.414 + 0.2) and abs(u - v) <= 1.2,
    "Ball": lambda u, v: u * u + v * v <= 0.3,
    "Glove": lambda u, v: (u * u + (v + 0.1) ** 2 <= 0.3) or (abs(u) <= 0.5 and -0.1 <= v <= 0.55 and
                                                             (abs(u * 10) % 2.5) < 1.7),
    "Crown": lambda u, v: -0.35 <= v <= 0.05 and abs(u) <= 0.55 or (0.05 < v <= 0.45 and abs(u) <= 0.55 and
                                                                     abs((u + 0.55) % 0.55 - 0.275) < (0.45 - v) * 0.7),
    "Wings": lambda u, v: abs(u) >= 0.45 and abs(u) <= 0.95 and abs(v - 0.1 * (abs(u) - 0.45)) <= 0.35 - 0.3 * (abs(u) - 0.45),
    "Laurel": lambda u, v: 0.62 <= math.hypot(u, v) <= 0.9 and abs(u) >= 0.25 and v <= 0.6,
    "Ribbon": lambda u, v: -0.9 <= v <= -0.55 and abs(u) <= 0.95 - 0.25 * (abs(v + 0.72) > 0.1) * (abs(u) > 0.75),
}


def draw(shape, width, height, opaque):
    colour = COLOURS.get(shape)
    inside = SHAPES.get(shape)
    side = min(width, height)
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            u = (x + 0.5 - width / 2) / (side / 2)
            v = (height / 2 - y - 0.5) / (side / 2)
            if inside and inside(u, v):
                shade = 1.0 - 0.25 * max(0.0, min(1.0, (v + 1) / 2 - 0.5))
                row.append(tuple(int(c * shade) for c in colour) + (255,))
            elif opaque:
                row.append((22, 26, 38, 255))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def main():
    out = os.path.join(CONTENT, "Texture", "Emblem")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(CONTENT, "TBL", "KQ", "Emblem.txt"), encoding="utf-8") as f:
        for line in f:
            cells = line.strip().split(",")
            if len(cells) < 8:
                continue
            layer = int(cells[1])
            for name in cells[5:8]:
                shape = name.split("_")[1]
                width, height = SIZES[name.rsplit("_", 1)[1]]
                write_png(os.path.join(out, name + ".png"), width, height,
                          draw(shape, width, height, opaque=layer == 1))


if __name__ == "__main__":
    main()
