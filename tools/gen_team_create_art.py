#!/usr/bin/env python3
"""Makes the NewCommon atlas (club creation's list item backgrounds, the tabs of tabbed boxes, the
shop's money and odds icons, the quest gauges) and the flags of the Nation atlas (one per row of
the country table, by its icon name). Run from the repository root; the files are committed."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_file import write_png  # noqa: E402

WHITE, RED, BLUE, NAVY = (245, 245, 245), (200, 40, 45), (40, 80, 170), (20, 40, 100)
GREEN, YELLOW, BLACK = (30, 130, 70), (245, 200, 40), (30, 30, 30)

BROWN = (140, 90, 40)


def star(cx, cy, outer, turn=0.0):
    """The corners of a five-pointed star, its first point up (turned by `turn` radians)."""
    inner = outer * 0.382
    return [(cx + (outer if i % 2 == 0 else inner) * math.sin(turn + i * math.pi / 5),
             cy - (outer if i % 2 == 0 else inner) * math.cos(turn + i * math.pi / 5)) for i in range(10)]


def inside(poly, x, y):
    hit = False
    for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            hit = not hit
    return hit


def stripes(colours, across=False):
    """Equal stripes, top to bottom (left to right when across)."""
    return lambda x, y: colours[min(len(colours) - 1, int((x if across else y) * len(colours)))]


def korea(x, y):
    # The taegeuk on the rising diagonal, red above, with a trigram at each corner.
    w, h = 1.5, 1.0
    px, py = x * w - w / 2, y - h / 2
    a = math.atan2(2, 3)
    u, v = px * math.cos(a) - py * math.sin(a), px * math.sin(a) + py * math.cos(a)
    r = 0.25
    if u * u + v * v <= r * r:
        if (u + r / 2) ** 2 + v * v <= (r / 2) ** 2:
            return RED
        if (u - r / 2) ** 2 + v * v <= (r / 2) ** 2:
            return BLUE
        return RED if v < 0 else BLUE
    for cu, breaks in ((-0.42, (0, 0, 0)), (0.42, (1, 1, 1))):
        for side, pattern in ((-1, breaks), (1, (1, 0, 1) if cu < 0 else (0, 1, 0))):
            # Trigrams sit on the two diagonals; `side` picks the diagonal.
            b = -a if side > 0 else a
            su, sv = px * math.cos(b) - py * math.sin(b), px * math.sin(b) + py * math.cos(b)
            for k, broken in enumerate(pattern):
                bar = cu + (k - 1) * 0.055 * (1 if cu > 0 else -1)
                if abs(su - bar) < 0.02 and abs(sv) < 0.125 and not (broken and abs(sv) < 0.02):
                    return BLACK
    return WHITE


def japan(x, y):
    return RED if ((x - 0.5) * 1.5) ** 2 + (y - 0.5) ** 2 <= 0.3 ** 2 else WHITE


STARS_USA = [(0.04 + 0.072 * i + (0.036 if j % 2 else 0), 0.05 + 0.1 * j)
             for j in range(5) for i in range(5 if j % 2 else 6)]


def usa(x, y):
    if x < 0.4 and y < 7 / 13:
        for sx, sy in STARS_USA:
            if ((x - sx) * 1.9) ** 2 + (y - sy) ** 2 < 0.03 ** 2:
                return WHITE
        return NAVY
    return RED if int(y * 13) % 2 == 0 else WHITE


SUN = [(0.25 + 0.17 / 1.5 * math.sin(i * math.pi / 12) * (1 if i % 2 == 0 else 0.55),
        0.25 - 0.17 * math.cos(i * math.pi / 12) * (1 if i % 2 == 0 else 0.55)) for i in range(24)]


def taiwan(x, y):
    if x < 0.5 and y < 0.5:
        d = ((x - 0.25) * 1.5) ** 2 + (y - 0.25) ** 2
        if d <= 0.075 ** 2:
            return WHITE
        if d <= 0.09 ** 2:
            return BLUE
        return WHITE if inside(SUN, x, y) else BLUE
    return RED


CHINA_STARS = [star(0.167, 0.25, 0.15)] + [star(0.333 + dx, 0.1 + dy, 0.05, t) for dx, dy, t in
                                            ((0, 0, 0.6), (0.067, 0.1, 0.9), (0.067, 0.25, 1.2), (0, 0.35, 0.9))]


def china(x, y):
    for s in CHINA_STARS:
        if inside([(sx / 1.5, sy) for sx, sy in s], x / 1.5 * 1.0, y):
            return YELLOW
    return RED


def dominican(x, y):
    if abs(x - 0.5) < 0.06 or abs(y - 0.5) < 0.09:
        return WHITE
    return BLUE if (x < 0.5) == (y < 0.5) else RED


def venezuela(x, y):
    band = stripes([YELLOW, BLUE, RED])(x, y)
    if band == BLUE:
        for i in range(8):
            t = math.pi * (0.2 + 0.6 * i / 7)
            sx, sy = 0.5 - 0.28 / 1.5 * math.cos(t), 0.66 - 0.28 * math.sin(t)
            if ((x - sx) * 1.5) ** 2 + (y - sy) ** 2 < 0.035 ** 2:
                return WHITE
    return band


CUBA_STAR = [(sx / 1.5, sy) for sx, sy in star(0.29, 0.5, 0.12)]


def cuba(x, y):
    if x * 1.5 < 0.866 * (0.5 - abs(y - 0.5)) * 2:
        return WHITE if inside(CUBA_STAR, x, y) else RED
    return stripes([BLUE, WHITE, BLUE, WHITE, BLUE])(x, y)


def mexico(x, y):
    if ((x - 0.5) * 1.5) ** 2 + (y - 0.5) ** 2 < 0.13 ** 2 and abs(x - 0.5) < 0.16:
        return BROWN if y < 0.55 else GREEN
    return stripes([GREEN, WHITE, RED], True)(x, y)


LEAF = [(0.5 + dx / 1.5 * 0.42, 0.48 + dy * 0.42) for dx, dy in (
    (0, -0.8), (0.12, -0.55), (0.3, -0.62), (0.25, -0.25), (0.55, -0.4), (0.5, -0.2), (0.62, -0.1),
    (0.35, 0.15), (0.4, 0.3), (0.05, 0.25), (0.05, 0.6), (-0.05, 0.6), (-0.05, 0.25), (-0.4, 0.3),
    (-0.35, 0.15), (-0.62, -0.1), (-0.5, -0.2), (-0.55, -0.4), (-0.25, -0.25), (-0.3, -0.62),
    (-0.12, -0.55))]


def canada(x, y):
    if x < 0.25 or x >= 0.75:
        return RED
    return RED if inside(LEAF, x, y) else WHITE


# Each flag's colour at (x, y), both from 0 to 1 from the top left; flags are 3 : 2.
FLAGS = {"NATION_KOR": korea, "NATION_USA": usa, "NATION_JPN": japan, "NATION_TWN": taiwan,
         "NATION_CHN": china, "NATION_DOM": dominican, "NATION_VEN": venezuela, "NATION_CUB": cuba,
         "NATION_MEX": mexico, "NATION_CAN": canada}


class Sheet:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [[(0, 0, 0, 0)] * width for _ in range(height)]
        self.sprites = {}

    def put(self, x, y, colour):
        # y counts from the bottom row, as atlas rectangles do.
        self.px[self.height - 1 - y][x] = colour + (255,)

    def save(self, name):
        write_png(f"content/UI/Atlas/{name}.png", self.width, self.height, self.px)
        with open(f"content/SpriteAtlas/{name}.json", "w") as f:
            json.dump({"texture": f"UI/Atlas/{name}",
                       "sprites": {k: {"rect": v} for k, v in self.sprites.items()}}, f, indent=1)
            f.write("\n")


def panel(sheet, name, x, fill, edge):
    for yy in range(64):
        for xx in range(64):
            border = xx < 3 or yy < 3 or xx > 60 or yy > 60
            sheet.put(x + xx, yy, edge if border else fill)
    sheet.sprites[name] = [x, 0, 64, 64]


def money(sheet, name, x, fill, edge, diamond):
    """A coin with a raised rim and a star struck in its middle, or a cut gem, in a 64 x 64 cell."""
    light = tuple(min(255, c + 60) for c in fill)
    emblem = star(32, 32, 13)
    for yy in range(64):
        for xx in range(64):
            px, py = xx + 0.5, 63.5 - yy  # from the top left
            dx, dy = abs(px - 32), abs(py - 32)
            d = (dx + dy) / 26 if diamond else (dx * dx + dy * dy) ** 0.5 / 26
            if d > 1:
                continue
            if d > 0.85:
                colour = edge
            elif diamond:
                colour = light if py < 32 and (px + py) % 16 < 8 else fill
            elif d > 0.62:
                colour = light if px + py < 64 else fill
            else:
                colour = light if inside(emblem, px, py) else fill
            sheet.put(x + xx, yy, colour)
    sheet.sprites[name] = [x, 0, 64, 64]


def odds(sheet, name, x, n):
    """n of five bars lit: how often a box gives the item."""
    for bar in range(5):
        colour = (245, 200, 40) if bar < n else (70, 75, 90)
        for yy in range(8, 8 + 10 * (bar + 1)):
            for xx in range(4 + bar * 12, 14 + bar * 12):
                sheet.put(x + xx, yy, colour)
    sheet.sprites[name] = [x, 0, 64, 64]


def flag(sheet, name, x, y, design):
    """The flag's colours averaged over 4 x 4 samples a pixel, so its shapes keep smooth edges."""
    w, h, n = 48, 32, 4
    for yy in range(h):
        for xx in range(w):
            total = [0, 0, 0]
            for sy in range(n):
                for sx in range(n):
                    c = design((xx + (sx + 0.5) / n) / w, (h - 1 - yy + (sy + 0.5) / n) / h)
                    total = [t + v for t, v in zip(total, c)]
            sheet.put(x + xx, y + yy, tuple(round(t / (n * n)) for t in total))
    sheet.sprites[name] = [x, y, w, h]


def main():
    common = Sheet(1024, 64)
    panel(common, "UI_C_BG_001", 0, (236, 236, 230), (150, 155, 165))
    panel(common, "UI_C_BG_003", 64, (245, 150, 45), (170, 90, 20))
    # The shown and the other tab of tabbed boxes.
    panel(common, "UI_T_TITLE_003", 128, (40, 110, 200), (20, 60, 120))
    panel(common, "UI_T_TITLE_004", 192, (90, 95, 105), (55, 58, 66))
    money(common, "ICON_G_001", 256, (245, 200, 40), (180, 130, 20), False)
    money(common, "ICON_G_002", 320, (90, 200, 240), (30, 110, 170), True)
    money(common, "ICON_G_003", 384, (180, 120, 230), (100, 60, 150), False)
    for n in range(1, 6):
        odds(common, f"TIP_CARD_ICON_00{n}", 384 + 64 * n, n)
    # The gauge bars of the quest rows (S) and the progress notice (M): filling, and full.
    for i, (size, full) in enumerate([("S", False), ("S", True), ("M", False), ("M", True)]):
        panel(common, f"GAUGE_{'F' if full else 'Z'}_ICON_{size}", 768 + 64 * i,
              (245, 190, 40) if full else (70, 160, 240), (150, 110, 20) if full else (30, 90, 160))
    common.save("NewCommon")
    nations = Sheet(256, 64)
    for i, (name, design) in enumerate(FLAGS.items()):
        flag(nations, name, (i % 5) * 50, (i // 5) * 32, design)
    nations.save("Nation")


if __name__ == "__main__":
    main()
