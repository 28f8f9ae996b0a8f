#!/usr/bin/env python3
"""Generates the card art of the built-in content: the card atlas (kind frames of the three card
sizes, level icons, position icons, the bar item's frames and level bars) and one character
picture per costume in the three card sizes (a capped head and shoulders in the club's colours),
and the same larger as the costume's illustration of the player info popup.

Names follow the tables: the kind rows of PlayerKind.txt name the frames and level icons, the
costume rows of PlayerCostume.txt the pictures ("PLAYER_{icon}_S", "_L", "_LIST", and
"{icon}_I"). Run from anywhere: writes content/SpriteAtlas/PlayerCard.json,
content/UI/Atlas/PlayerCard.png, content/Texture/Player/*.png and content/Texture/PlayerIllust/*.png.
"""
import json
import math
import os

from png_file import write_png

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
KQ = os.path.join(CONTENT, "TBL", "KQ")

# Jersey and cap colours by club (the first two words of a player's memo).
CLUB_COLOURS = {
    "Harbor Gulls": ((40, 90, 170), (235, 235, 240)),
    "Ridge Foxes": ((200, 90, 30), (40, 40, 45)),
    "Valley Comets": ((110, 50, 150), (245, 200, 60)),
    "Delta Herons": ((30, 130, 100), (240, 240, 230)),
}
SKIN = [(241, 200, 165), (214, 165, 120), (170, 115, 75), (120, 80, 55)]


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [[(0, 0, 0, 0)] * width for _ in range(height)]

    def put(self, x, y, colour):
        # y counts from the bottom row, as atlas rectangles do.
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[self.height - 1 - y][x] = colour if len(colour) == 4 else colour + (255,)

    def rect(self, x, y, w, h, colour):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.put(xx, yy, colour)

    def frame(self, x, y, w, h, edge, fill, border):
        self.rect(x, y, w, h, edge)
        self.rect(x + border, y + border, w - 2 * border, h - 2 * border, fill)

    def disc(self, cx, cy, r, colour, test=None):
        for yy in range(int(cy - r) - 1, int(cy + r) + 2):
            for xx in range(int(cx - r) - 1, int(cx + r) + 2):
                if (xx + 0.5 - cx) ** 2 + (yy + 0.5 - cy) ** 2 <= r * r and (not test or test(xx, yy)):
                    self.put(xx, yy, colour)

    def png(self, path):
        write_png(path, self.width, self.height, self.px)


def rows(name):
    with open(os.path.join(KQ, name), encoding="utf-8") as f:
        return [line.rstrip("\n").split(",") for line in f if line.strip()]


def shade(colour, factor):
    return tuple(max(0, min(255, int(c * factor))) for c in colour)


def build_atlas():
    kinds = rows("PlayerKind.txt")
    atlas = Canvas(512, 256)
    sprites = {}

    def add(name, x, y, w, h):
        sprites[name] = {"rect": [x, y, w, h]}

    for i, kind in enumerate(kinds):
        colour = tuple(int(float(v) * 255) for v in kind[10:13])
        # Small and large frames share one tall plate; the bar frame is a wide one.
        x = i * 64
        atlas.frame(x, 0, 60, 80, shade(colour, 0.6), colour, 3)
        atlas.rect(x + 6, 6, 48, 14, shade(colour, 0.75))
        add(kind[4], x, 0, 60, 80)
        add(kind[5], x, 0, 60, 80)
        atlas.frame(200, i * 44, 160, 40, shade(colour, 0.6), colour, 2)
        add(kind[6], 200, i * 44, 160, 40)
        # Level icons are white diamonds, tinted by the kind colour where they are shown.
        lx = 370 + i * 28
        for yy in range(24):
            half = 12 - abs(yy - 11.5)
            for xx in range(24):
                if abs(xx - 11.5) <= half:
                    atlas.put(lx + xx, yy, (255, 255, 255))
        add(kind[7], lx, 0, 24, 24)
        # The bar item's kind backgrounds: "CARD_FRONT_00{kind}_LIST".
        atlas.frame(200, 140 + i * 38, 160, 34, shade(colour, 0.5), shade(colour, 0.85), 2)
        add("CARD_FRONT_00{0}_LIST".format(kind[0]), 200, 140 + i * 38, 160, 34)

    # Position icons: a baseball for pitchers, a bat for batters, on a dark badge.
    atlas.disc(386, 56, 15.5, (30, 34, 46))
    atlas.disc(386, 56, 10, (250, 250, 245))
    atlas.disc(378, 56, 7, (200, 40, 40), lambda x, y: (x + 0.5 - 378) ** 2 + (y + 0.5 - 56) ** 2 >= 30)
    atlas.disc(394, 56, 7, (200, 40, 40), lambda x, y: (x + 0.5 - 394) ** 2 + (y + 0.5 - 56) ** 2 >= 30)
    add("PITCHER_ICON", 370, 40, 32, 32)
    atlas.disc(420, 56, 15.5, (30, 34, 46))
    for t in range(22):
        r = 1.5 + 2.5 * t / 21
        atlas.disc(410 + t, 46 + t, r, (196, 140, 80))
    add("BATTER_ICON", 404, 40, 32, 32)
    # The bar item's pitcher and batter plates.
    atlas.frame(0, 100, 160, 40, (20, 24, 34), (44, 60, 96), 2)
    add("CARD_FRONT_PITCHER", 0, 100, 160, 40)
    atlas.frame(0, 150, 160, 40, (20, 24, 34), (60, 96, 60), 2)
    add("CARD_FRONT_BATTER", 0, 150, 160, 40)
    # Level bars are white, tinted by the contents colours.
    atlas.rect(370, 80, 64, 10, (255, 255, 255))
    add("LEVEL_BAR_001", 370, 80, 64, 10)
    atlas.rect(370, 96, 64, 10, (255, 255, 255))
    atlas.rect(370, 96, 64, 2, (200, 200, 200))
    add("LEVEL_BAR_002", 370, 96, 64, 10)

    os.makedirs(os.path.join(CONTENT, "UI", "Atlas"), exist_ok=True)
    os.makedirs(os.path.join(CONTENT, "SpriteAtlas"), exist_ok=True)
    atlas.png(os.path.join(CONTENT, "UI", "Atlas", "PlayerCard.png"))
    with open(os.path.join(CONTENT, "SpriteAtlas", "PlayerCard.json"), "w", encoding="utf-8") as f:
        json.dump({"texture": "UI/Atlas/PlayerCard", "sprites": sprites}, f, indent=1, sort_keys=True)
        f.write("\n")


def draw_player(size, jersey, cap, skin):
    c = Canvas(size, size)
    s = size / 64.0
    # Shoulders: the top of a wide disc below the frame.
    c.disc(32 * s, -10 * s, 30 * s, jersey)
    c.rect(int(28 * s), int(12 * s), max(1, int(8 * s)), int(10 * s), skin)
    # Head, then the cap's crown and its peak.
    c.disc(32 * s, 34 * s, 13 * s, skin)
    c.disc(32 * s, 38 * s, 13.5 * s, cap, lambda x, y: y + 0.5 >= 40 * s)
    c.rect(int(32 * s), int(38 * s), int(16 * s), max(1, int(3 * s)), shade(cap, 0.8))
    # Eyes.
    c.disc(28 * s, 33 * s, 1.4 * s, (30, 30, 30))
    c.disc(37 * s, 33 * s, 1.4 * s, (30, 30, 30))
    return c


def build_pictures():
    clubs = {}
    for row in rows("Player.txt"):
        words = row[1].split()
        clubs[row[0]] = " ".join(words[:2])
    folder = os.path.join(CONTENT, "Texture", "Player")
    illust = os.path.join(CONTENT, "Texture", "PlayerIllust")
    os.makedirs(folder, exist_ok=True)
    os.makedirs(illust, exist_ok=True)
    for old in os.listdir(folder):
        if old.startswith("PLAYER_") and old.endswith(".png"):
            os.remove(os.path.join(folder, old))
    for old in os.listdir(illust):
        if old.endswith("_I.png"):
            os.remove(os.path.join(illust, old))
    for row in rows("PlayerCostume.txt"):
        tid, costume, icon = row[0], int(row[1]), row[19]
        jersey, cap = CLUB_COLOURS.get(clubs.get(tid, ""), ((120, 120, 120), (60, 60, 60)))
        if costume > 1:  # other costumes swap the club's two colours
            jersey, cap = cap, jersey
        skin = SKIN[int(tid) % len(SKIN)]
        for suffix, size in (("S", 64), ("L", 128), ("LIST", 48)):
            draw_player(size, jersey, cap, skin).png(os.path.join(folder, "PLAYER_{0}_{1}.png".format(icon, suffix)))
        draw_player(192, jersey, cap, skin).png(os.path.join(illust, "{0}_I.png".format(icon)))


if __name__ == "__main__":
    build_atlas()
    build_pictures()
