#!/usr/bin/env python3
"""Draws the item icons (content/SpriteAtlas/Item: gold, diamonds, club coins, the event ticket, the
training kits, the transcend stone, the scout card and the card grades) and points the item icon
templates under content/Item/ and the lobby's top bar at them and at the money icons of the
NewCommon atlas. Run from the repository root after gen_icon_art.py; the files are committed."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from gen_icon_art import Sheet, shaded, ticket  # noqa: E402

WHITE = (250, 250, 245)


def coin(s, cx, cy, r, colour, mark=None):
    s.shape(lambda x, y: math.hypot((x - cx) / r, (y - cy) / (r * 0.9)) <= 1, shaded(colour, 1.3, 0.8))
    s.shape(lambda x, y: math.hypot((x - cx) / (r * 0.7), (y - cy) / (r * 0.63)) <= 1, shaded(colour, 0.85, 1.2))
    if mark:
        mark(cx, cy, r)


def gold(s):
    for cx, cy in ((17, 31), (31, 33), (24, 19)):
        coin(s, cx, cy, 12, (240, 190, 50), lambda cx, cy, r: s.shape(
            lambda x, y: abs(x - cx) < 2 and abs(y - cy) < r * 0.4, (255, 240, 160), (200, 150, 30)))


def diamond(s):
    top, girdle, bottom = 10, 20, 41
    s.shape(lambda x, y: (top <= y <= girdle and abs(x - 23.5) <= 12 + (y - top) * 0.8)
            or (girdle < y <= bottom and abs(x - 23.5) <= 20 * (bottom - y) / (bottom - girdle)),
            lambda x, y: (150, 225, 255) if (x + y // 2) % 12 < 6 else (80, 170, 240))
    for x in range(12, 36):  # the girdle's line
        s.put(x, girdle, (225, 245, 255))


def club_coin(s):
    def ball(cx, cy, r):
        s.shape(lambda x, y: math.hypot(x - cx, y - cy) < r * 0.55, WHITE, (170, 170, 170))
        for t in range(-5, 6):  # the seams
            for side in (-1, 1):
                x = round(cx + side * (r * 0.3 + 0.02 * t * t))
                s.put(x, cy + t, (200, 40, 45))
    coin(s, 23.5, 24, 20, (60, 170, 150), ball)


def kit(s, chevrons):
    s.shape(lambda x, y: 7 <= x <= 40 and 16 <= y <= 40 and math.hypot(max(0, abs(x - 23.5) - 12), max(0, 20 - y)) < 6,
            shaded((150, 90, 220)))
    s.shape(lambda x, y: 16 <= x <= 31 and 9 <= y <= 17 and not (19 <= x <= 28 and y >= 12), (90, 60, 140))
    for k in range(chevrons):  # one chevron a size
        cy = 34 - k * 6
        for t in range(-7, 8):
            for w in range(2):
                s.put(24 + t, cy + abs(t) // 2 + w, WHITE)


def transcend(s):
    def star(x, y):
        a = math.atan2(y - 24, x - 23.5)
        return math.hypot(x - 23.5, y - 24) < 20 * (0.5 + 0.5 * abs(math.cos(4 * a)) ** 3)
    s.shape(star, shaded((200, 200, 255), 1.3, 0.9))
    s.shape(lambda x, y: math.hypot(x - 23.5, y - 24) < 6, (255, 255, 255), (160, 160, 230))


def card(s, colour, stars=0):
    s.shape(lambda x, y: 10 <= x <= 37 and 5 <= y <= 42, shaded(colour))
    s.shape(lambda x, y: 14 <= x <= 33 and 9 <= y <= 28, (40, 44, 60))
    s.shape(lambda x, y: math.hypot(x - 23.5, y - 16) < 4 or (abs(x - 23.5) < 7 and 21 <= y <= 28 and
                                                             math.hypot((x - 23.5) / 7, (y - 28) / 7) < 1),
            (220, 220, 230), (220, 220, 230))
    for i in range(stars):
        cx = 23.5 + (i - (stars - 1) / 2) * 6
        s.shape(lambda x, y, cx=cx: abs(x - cx) + abs(y - 35) < 3.2, (255, 235, 120), (255, 235, 120))


def scout(s):
    card(s, (230, 230, 235))
    s.shape(lambda x, y: 6 < math.hypot(x - 29, y - 30) < 9.5, (60, 60, 70), (60, 60, 70))
    for t in range(8):
        for w in range(3):
            s.put(36 + t, 37 + t + w - 1, (90, 60, 30))


GRADES = [(120, 190, 120), (110, 160, 240), (240, 170, 70), (240, 90, 100)]

# The icon of each item template: its sprite and how it is drawn.
ITEMS = [
    ("Icon_Gold", "ITEM_GOLD", gold),
    ("Icon_Dia", "ITEM_DIA", diamond),
    ("Icon_ClubCoin", "ITEM_CLUBCOIN", club_coin),
    ("Icon_Event_Ticket", "ITEM_EVENT_TICKET", lambda s: ticket(s, (235, 190, 60), False)),
    ("Icon_LevelUp_S", "ITEM_LEVELUP_S", lambda s: kit(s, 1)),
    ("Icon_LevelUp_M", "ITEM_LEVELUP_M", lambda s: kit(s, 2)),
    ("Icon_LevelUp_L", "ITEM_LEVELUP_L", lambda s: kit(s, 3)),
    ("Icon_Transcend", "ITEM_TRANSCEND", transcend),
    ("Icon_Card_Scout", "ITEM_CARD_SCOUT", scout),
] + [(f"Icon_CardKind_{n}", f"ITEM_CARDKIND_{n}", lambda s, n=n: card(s, GRADES[n - 1], n)) for n in range(1, 5)]


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def save(path, tree):
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(tree, indent=1, ensure_ascii=False) + "\n")


def show_sprite(node, atlas, sprite):
    """The node's image shows the sprite in its own colours, in place of a letter on a plain box."""
    components = [c for c in node["components"] if c["type"] != "AtlasImage"]
    for c in components:
        if c["type"] == "Image":
            c["color"] = [1, 1, 1, 1]
    at = next(i for i, c in enumerate(components) if c["type"] == "Image") + 1
    components.insert(at, {"type": "AtlasImage", "atlas": atlas, "spriteName": sprite})
    node["components"] = components
    node["children"] = [c for c in node.get("children", []) if c["name"] != "Text"]
    if not node["children"]:
        del node["children"]


def child(node, name):
    return next(c for c in node["children"] if c["name"] == name)


def main():
    sheet = Sheet(len(ITEMS), 1)
    for i, (template, sprite, draw) in enumerate(ITEMS):
        sheet.cell(sprite, i)
        draw(sheet)
        path = f"content/Item/{template}.json"
        tree = load(path)
        show_sprite(child(tree, "Idle"), "Item", sprite)
        save(path, tree)
    sheet.save("Item")

    path = "content/UI/Common/MainTopUI.json"
    top = load(path)
    for money, sprite in (("Gold", "ICON_G_001"), ("Dia", "ICON_G_002")):
        for part in ("Icon", "Gain_S", "Gain_L"):
            show_sprite(child(child(top, money), part), "NewCommon", sprite)
    save(path, top)


if __name__ == "__main__":
    main()
