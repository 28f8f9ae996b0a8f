#!/usr/bin/env python3
"""Writes the league badges (content/Texture/League/): for each row of the league table its large
and small icon, a shield in the league's colour with one bar per league step, and its large and
small background, a plain disc of the darker colour."""
import csv
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from png_file import write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..")
COLOURS = [(120, 170, 110), (196, 128, 72), (192, 198, 210), (236, 190, 60), (120, 210, 220), (150, 190, 255)]


def shield(size, colour, bars):
    rows = []
    for y in range(size):
        row = []
        v = y / (size - 1)
        half = 0.42 if v < 0.6 else 0.42 * max(0.0, 1 - (v - 0.6) / 0.4)
        for x in range(size):
            u = x / (size - 1) - 0.5
            inside = abs(u) <= half and 0.06 <= v <= 0.98
            edge = inside and (abs(u) > half - 0.06 or v < 0.12)
            band = inside and any(abs(v - (0.25 + 0.11 * b)) < 0.035 and abs(u) < 0.22 for b in range(bars))
            if not inside:
                row.append((0, 0, 0, 0))
            elif edge:
                row.append((40, 40, 50, 255))
            elif band:
                row.append((255, 255, 255, 255))
            else:
                row.append((*colour, 255))
        rows.append(row)
    return rows


def disc(size, colour):
    c = (size - 1) / 2
    dark = tuple(int(v * 0.45) for v in colour)
    return [[(*dark, 255) if (x - c) ** 2 + (y - c) ** 2 <= c * c else (0, 0, 0, 0) for x in range(size)]
            for y in range(size)]


def main():
    out = os.path.join(ROOT, "content", "Texture", "League")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(ROOT, "content", "TBL", "KQ", "League.txt"), newline="") as f:
        for row in csv.reader(f):
            if not row:
                continue
            league = int(row[0])
            colour = COLOURS[(league - 1) % len(COLOURS)]
            for name, size in ((row[2], 128), (row[3], 64)):
                write_png(os.path.join(out, name + ".png"), size, size, shield(size, colour, min(league, 6)))
            for name, size in ((row[4], 128), (row[5], 64)):
                write_png(os.path.join(out, name + ".png"), size, size, disc(size, colour))


if __name__ == "__main__":
    main()
