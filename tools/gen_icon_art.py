#!/usr/bin/env python3
"""Draws the small icon atlases the screens name sprites from: the win-streak event's tickets and
reward marks (content/SpriteAtlas/Event), the slot event's reward steps and chance plates
(content/SpriteAtlas/SlotEvent), the players' strong and weak ability badges
(content/SpriteAtlas/Ability), the lineup's small card of each grade (content/SpriteAtlas/LineUps)
and the league's record result plates and top-three ranking marks (content/SpriteAtlas/League). Each atlas is a grid of equal cells in content/UI/Atlas/. Run from the
repository root; the files are committed."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from png_file import write_png  # noqa: E402

CELL = 48
OUTLINE = (24, 26, 36)

# 3 x 5 letters for the ability badges' short names.
FONT = {
    "A": ["010", "101", "111", "101", "101"], "B": ["110", "101", "110", "101", "110"],
    "C": ["011", "100", "100", "100", "011"], "D": ["110", "101", "101", "101", "110"],
    "E": ["111", "100", "110", "100", "111"], "F": ["111", "100", "110", "100", "100"],
    "K": ["101", "101", "110", "101", "101"], "L": ["100", "100", "100", "100", "111"],
    "M": ["101", "111", "111", "101", "101"], "N": ["101", "111", "111", "111", "101"],
    "O": ["010", "101", "101", "101", "010"], "P": ["110", "101", "110", "100", "100"],
    "R": ["110", "101", "110", "101", "101"], "S": ["011", "100", "010", "001", "110"],
    "T": ["111", "010", "010", "010", "010"], "V": ["101", "101", "101", "101", "010"],
    "W": ["101", "101", "111", "111", "101"], "Y": ["101", "101", "010", "010", "010"],
}

ABILITIES = {
    "SPEED": "SP", "STEAL": "SB", "CONTACT": "CT", "POWER": "PW", "ARM": "AR", "DEFENSE": "DF",
    "EYE": "EY", "BALLPOWER": "BP", "COMMAND": "CM", "CONTROL": "CL", "MOVEMENT": "MV",
    "VELOCITY": "VL", "STABILITY": "ST", "STAMINA": "SM",
}


class Sheet:
    def __init__(self, columns, rows, cell=(CELL, CELL)):
        self.cw, self.ch = cell
        self.width, self.height = columns * self.cw, rows * self.ch
        self.columns = columns
        self.px = [[(0, 0, 0, 0)] * self.width for _ in range(self.height)]
        self.sprites = {}
        self.ox = self.oy = 0

    def cell(self, name, index):
        """Moves the pen to cell index (row-major from the top left) and names its sprite."""
        self.ox, self.oy = (index % self.columns) * self.cw, (index // self.columns) * self.ch
        # Atlas rectangles count from the bottom row.
        self.sprites[name] = {"rect": [self.ox, self.height - self.oy - self.ch, self.cw, self.ch]}

    def put(self, x, y, colour):
        if 0 <= x < self.cw and 0 <= y < self.ch:
            self.px[self.oy + y][self.ox + x] = tuple(colour) + (255,)

    def shape(self, inside, fill, edge=OUTLINE):
        """Fills where inside(x, y) holds, with a one-pixel edge where a neighbour lies outside."""
        for y in range(self.ch):
            for x in range(self.cw):
                if not inside(x, y):
                    continue
                border = not all(inside(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                self.put(x, y, edge if border else (fill(x, y) if callable(fill) else fill))

    def text(self, x, y, letters, colour, scale=2):
        for i, ch in enumerate(letters):
            for row, bits in enumerate(FONT[ch]):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        for sy in range(scale):
                            for sx in range(scale):
                                self.put(x + i * 4 * scale + col * scale + sx, y + row * scale + sy, colour)

    def save(self, name):
        write_png(f"content/UI/Atlas/{name}.png", self.width, self.height, self.px)
        with open(f"content/SpriteAtlas/{name}.json", "w") as f:
            json.dump({"texture": f"UI/Atlas/{name}", "sprites": self.sprites}, f, indent=1)
            f.write("\n")


def shaded(colour, top=1.15, bottom=0.8):
    def fill(x, y):
        k = top + (bottom - top) * y / CELL
        return tuple(min(255, int(c * k)) for c in colour)
    return fill


def ticket(s, colour, crossed):
    def inside(x, y):
        if not (6 <= x <= 41 and 12 <= y <= 35):
            return False
        return math.hypot(x - 6, y - 23.5) > 4 and math.hypot(x - 41, y - 23.5) > 4  # the side notches
    s.shape(inside, shaded(colour))
    for y in range(15, 33, 3):  # the tear line
        s.put(30, y, OUTLINE)
    s.shape(lambda x, y: math.hypot(x - 18, y - 23.5) < 5.5, (255, 255, 255) if not crossed else (150, 150, 150))
    if crossed:
        for t in range(-12, 13):
            for w in (-1, 0, 1):
                s.put(24 + t, 24 + t + w, (200, 40, 40))
                s.put(24 + t, 23 - t + w, (200, 40, 40))


def gift(s, colour, ribbon):
    s.shape(lambda x, y: 9 <= x <= 38 and 20 <= y <= 41, shaded(colour))
    s.shape(lambda x, y: 7 <= x <= 40 and 14 <= y <= 21, shaded(colour, 1.3, 1.0))
    for y in range(14, 42):
        for x in range(21, 27):
            s.put(x, y, ribbon)
    s.shape(lambda x, y: math.hypot(x - 18, y - 10) < 5 or math.hypot(x - 30, y - 10) < 5, ribbon)


def check(s, colour, cx=24, cy=26):
    for t in range(0, 7):
        for w in range(-2, 2):
            s.put(cx - 9 + t, cy + t + w, colour)
    for t in range(0, 14):
        for w in range(-2, 2):
            s.put(cx - 3 + t, cy + 6 - t + w, colour)


def trophy(s):
    gold = (235, 185, 50)
    s.shape(lambda x, y: 12 <= x <= 35 and 8 <= y <= 26 and abs(x - 23.5) < 12 - max(0, y - 18) * 0.8, shaded(gold))
    s.shape(lambda x, y: (math.hypot(x - 11, y - 15) < 5 or math.hypot(x - 36, y - 15) < 5)
            and not (12 <= x <= 35), gold)
    s.shape(lambda x, y: 21 <= x <= 26 and 26 <= y <= 33, gold)
    s.shape(lambda x, y: 14 <= x <= 33 and 33 <= y <= 40, shaded((140, 90, 40)))
    s.shape(lambda x, y: math.hypot(x - 23.5, y - 15) < 3.5, (255, 245, 200), gold)


def chest(s, body, lid, state):
    s.shape(lambda x, y: 8 <= x <= 39 and 22 <= y <= 40, shaded(body))
    top = 10 if state != "open" else 6
    s.shape(lambda x, y: 8 <= x <= 39 and top <= y <= top + 11
            and math.hypot((x - 23.5) / 16, (y - top - 11) / 11) <= 1.05, shaded(lid))
    if state == "open":
        check(s, (60, 200, 90), 24, 30)
    elif state == "lock":
        s.shape(lambda x, y: 19 <= x <= 28 and 26 <= y <= 35, (120, 120, 130))
        for x in range(21, 27):
            s.put(x, 24, (120, 120, 130))
        s.put(23, 30, OUTLINE)
        s.put(24, 30, OUTLINE)
    else:
        s.shape(lambda x, y: 20 <= x <= 27 and 19 <= y <= 27, (255, 230, 120))
        for a in range(8):  # sparkle rays
            dx, dy = math.cos(a * math.pi / 4), math.sin(a * math.pi / 4)
            for r in range(20, 23):
                s.put(int(24 + dx * r), int(24 + dy * r), (255, 240, 150))


def plate(s, name, colour):
    """A rounded plate filling its cell, drawn nine-sliced so it stretches to any width."""
    def inside(x, y):
        cx, cy = min(max(x, 12), 35), min(max(y, 12), 35)
        return math.hypot(x - cx, y - cy) < 12.5
    s.shape(inside, shaded(colour, 1.25, 0.8))
    s.sprites[name]["border"] = [14, 14, 14, 14]


def badge(s, good, letters):
    colour = (60, 170, 90) if good else (200, 70, 60)
    s.shape(lambda x, y: math.hypot(x - 23.5, y - 23.5) < 21, shaded(colour))
    s.text(24 - 7, 20, letters, (255, 255, 255))
    # the arrow over the letters: up for a strength, down for a weakness
    for row in range(5):
        half = row if good else 4 - row
        for x in range(24 - half - 1, 24 + half + 1):
            s.put(x, 8 + row, (255, 255, 255))
    for y in range(13, 17):
        for x in range(22, 26):
            s.put(x, y if good else y - 9, (255, 255, 255))


def position_card(s, colour):
    """The lineup's small card of a slot: a frame of the grade's colour, a diamond mark, and a dark
    band at the foot for the level."""
    w, h = s.cw, s.ch
    s.shape(lambda x, y: 0 <= x < w and 0 <= y < h and not ((x < 3 or x > w - 4) and (y < 3 or y > h - 4)),
            shaded(colour, 1.2, 0.85))
    s.shape(lambda x, y: 4 <= x < w - 4 and 4 <= y < h - 28, lambda x, y: tuple(int(c * 0.35) + 20 for c in colour))
    cx, cy = w / 2 - 0.5, (h - 28) / 2 + 2
    s.shape(lambda x, y: abs(x - cx) + abs(y - cy) < 13, tuple(min(255, int(c * 1.1) + 30) for c in colour))
    s.shape(lambda x, y: abs(x - cx) + abs(y - cy) < 5, (250, 250, 245))
    s.shape(lambda x, y: 4 <= x < w - 4 and h - 26 <= y < h - 4, (22, 24, 32), (22, 24, 32))


def medal(s, colour, rank):
    """A ranking row's medal: a disc of the place's metal with its number."""
    s.shape(lambda x, y: math.hypot(x - 23.5, y - 23.5) < 20, shaded(colour, 1.3, 0.8))
    s.shape(lambda x, y: math.hypot(x - 23.5, y - 23.5) < 14, shaded(colour, 0.9, 1.2))
    digits = {1: ["010", "110", "010", "010", "111"], 2: ["110", "001", "010", "100", "111"],
              3: ["110", "001", "010", "001", "110"]}
    for row, bits in enumerate(digits[rank]):
        for col, bit in enumerate(bits):
            if bit == "1":
                for sy in range(3):
                    for sx in range(3):
                        s.put(19 + col * 3 + sx, 16 + row * 3 + sy, (255, 255, 255))


def laurel(s, colour):
    """A ranking row's emblem: two laurel branches of the place's metal around a star."""
    for side in (-1, 1):
        for i in range(6):
            a = math.pi * (0.6 + 0.13 * i)
            cx, cy = 23.5 + side * 15 * math.cos(a) * -1, 26 + 15 * math.sin(a) * -1 + 4
            s.shape(lambda x, y, cx=cx, cy=cy: math.hypot((x - cx) / 4.5, (y - cy) / 2.5) < 1, shaded(colour))

    def star(x, y):
        a = math.atan2(y - 22, x - 23.5)
        r = 9 * (0.55 + 0.45 * math.cos(5 * (a + math.pi / 2)))
        return math.hypot(x - 23.5, y - 22) < max(r, 4)
    s.shape(star, (255, 240, 170))


def kinds():
    with open("content/TBL/KQ/PlayerKind.txt", encoding="utf-8") as f:
        rows = [line.rstrip("\n").split(",") for line in f if line.strip()]
    return [(int(r[0]), tuple(int(float(v) * 255) for v in r[10:13])) for r in rows]


def main():
    os.makedirs("content/UI/Atlas", exist_ok=True)
    os.makedirs("content/SpriteAtlas", exist_ok=True)

    event = Sheet(5, 1)
    event.cell("EVENT_TICKET_ICON", 0)
    ticket(event, (235, 190, 60), False)
    event.cell("EVENT_FAIL_ICON", 1)
    ticket(event, (120, 120, 130), True)
    event.cell("EVENT_REWARD_001", 2)
    gift(event, (110, 110, 120), (160, 160, 170))
    check(event, (70, 220, 100))
    event.cell("EVENT_REWARD_004", 3)
    gift(event, (60, 110, 200), (240, 200, 70))
    event.cell("EVENT_REWARD_005", 4)
    trophy(event)
    event.save("Event")

    slot = Sheet(5, 1)
    slot.cell("E_SLOT_ICON_001", 0)
    chest(slot, (120, 100, 80), (140, 120, 100), "open")
    slot.cell("E_SLOT_ICON_002", 1)
    chest(slot, (170, 100, 40), (220, 170, 50), "shine")
    slot.cell("E_SLOT_ICON_003", 2)
    chest(slot, (70, 70, 85), (95, 95, 110), "lock")
    slot.cell("S_EVENT_P_001", 3)
    plate(slot, "S_EVENT_P_001", (150, 80, 190))
    slot.cell("S_EVENT_P_002", 4)
    plate(slot, "S_EVENT_P_002", (70, 90, 130))
    slot.save("SlotEvent")

    ability = Sheet(7, 4)
    for i, (name, letters) in enumerate(ABILITIES.items()):
        ability.cell(f"ABILITY_GOOD_{name}", i)
        badge(ability, True, letters)
        ability.cell(f"ABILITY_WEAK_{name}", len(ABILITIES) + i)
        badge(ability, False, letters)
    ability.save("Ability")

    grades = kinds()
    lineups = Sheet(len(grades), 1, (58, 80))
    for i, (kind, colour) in enumerate(grades):
        lineups.cell("CARD_LEVEL_BG_00%d_L" % kind, i)
        position_card(lineups, colour)
    lineups.save("LineUps")

    # RECORD_TITLE_001-003 head a match record: a win, a loss, a draw. L_n_BG_001-003 are the top
    # three ranking rows' medal, emblem and stretched row band.
    league = Sheet(4, 3)
    cells = []
    for i, colour in enumerate([(60, 170, 90), (200, 70, 60), (120, 125, 140)], start=1):
        name = "RECORD_TITLE_%03d" % i
        cells.append((name, lambda name=name, colour=colour: plate(league, name, colour)))
    for rank, metal in enumerate([(235, 185, 50), (190, 195, 210), (196, 128, 72)], start=1):
        band = "L_%d_BG_003" % rank
        cells += [("L_%d_BG_001" % rank, lambda metal=metal, rank=rank: medal(league, metal, rank)),
                  ("L_%d_BG_002" % rank, lambda metal=metal: laurel(league, metal)),
                  (band, lambda band=band, metal=metal: plate(league, band, tuple(int(c * 0.55) for c in metal)))]
    for index, (name, draw) in enumerate(cells):
        league.cell(name, index)
        draw()
    league.save("League")


if __name__ == "__main__":
    main()
