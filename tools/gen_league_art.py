#!/usr/bin/env python3
"""Writes the league badges (content/Texture/League/): for each row of the league table its large
and small icon, a shield in the league's colour with one bar per league step, its large and small
background, a plain disc of the darker colour, and its title banners (the main screen's wide one,
the ranking heading's short one), bands of the colour with one notch per league step."""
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


def banner(width, height, colour, notches):
    dark = tuple(int(v * 0.55) for v in colour)
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            edge = y < 3 or y >= height - 3 or x < 3 or x >= width - 3
            # Thin notches along the top edge, clear of the league name drawn over the band.
            notch = y < height // 5 and any(abs(x - (width // 2 + (n - (notches - 1) / 2) * 12)) < 4
                                             for n in range(notches))
            row.append((*dark, 255) if edge else (255, 255, 255, 255) if notch else (*colour, 255))
        rows.append(row)
    return rows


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
            steps = min(league, 6)
            write_png(os.path.join(out, "L_GRADE_TITLE_%03d.png" % league), 256, 48, banner(256, 48, colour, steps))
            write_png(os.path.join(out, "L_GRADE_P_TITLE_%03d.png" % league), 80, 48, banner(80, 48, colour, steps))


if __name__ == "__main__":
    main()
