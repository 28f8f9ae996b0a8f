#!/usr/bin/env python3
"""Makes the NewCommon atlas (club creation's list item backgrounds, the tabs of tabbed boxes, the
shop's money and odds icons, the quest gauges) and the flags of the Nation atlas (one per row of
the country table, by its icon name). Run from the repository root; the files are committed."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_file import write_png  # noqa: E402

WHITE, RED, BLUE, NAVY = (245, 245, 245), (200, 40, 45), (40, 80, 170), (20, 40, 100)
GREEN, YELLOW, BLACK = (30, 130, 70), (245, 200, 40), (30, 30, 30)

# Stripes of each flag: (direction, colours); a disc in the middle when a centre colour is given.
FLAGS = {
    "NATION_KOR": ("h", [WHITE], RED),
    "NATION_USA": ("h", [RED, WHITE, RED, WHITE, BLUE], None),
    "NATION_JPN": ("h", [WHITE], RED),
    "NATION_TWN": ("h", [RED, BLUE], WHITE),
    "NATION_CHN": ("h", [RED], YELLOW),
    "NATION_DOM": ("v", [BLUE, WHITE, RED], None),
    "NATION_VEN": ("h", [YELLOW, BLUE, RED], None),
    "NATION_CUB": ("h", [BLUE, WHITE, BLUE, WHITE, BLUE], RED),
    "NATION_MEX": ("v", [GREEN, WHITE, RED], None),
    "NATION_CAN": ("v", [RED, WHITE, RED], RED),
}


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
    """A coin, or a diamond, in a 64 x 64 cell."""
    for yy in range(64):
        for xx in range(64):
            dx, dy = abs(xx + 0.5 - 32), abs(yy + 0.5 - 32)
            d = (dx + dy) / 26 if diamond else (dx * dx + dy * dy) ** 0.5 / 26
            if d <= 1:
                sheet.put(x + xx, yy, edge if d > 0.85 else fill)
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
    direction, stripes, centre = design
    w, h = 48, 32
    for yy in range(h):
        for xx in range(w):
            if direction == "h":
                colour = stripes[min(len(stripes) - 1, (h - 1 - yy) * len(stripes) // h)]
            else:
                colour = stripes[min(len(stripes) - 1, xx * len(stripes) // w)]
            if centre and (xx + 0.5 - w / 2) ** 2 + (yy + 0.5 - h / 2) ** 2 <= 7.5 ** 2:
                colour = centre
            sheet.put(x + xx, y + yy, colour)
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
