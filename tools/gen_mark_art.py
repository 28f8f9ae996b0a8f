#!/usr/bin/env python3
"""Draws the Marks atlas (content/SpriteAtlas/Marks): the game's logo on the login scene, the coach
who guides club creation, and the platform marks of the account choice and of the account popup
(white, tinted by the screen with each platform's colour), and points those templates at them;
gen_fielding_ui.py draws the running minimap's infield from it, gen_event_ui.py the seasonal
event's cook and the states of his reward tracks. Run from the repository root; the files are
committed."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from gen_icon_art import Sheet  # noqa: E402
from gen_item_art import child, load, save, show_sprite  # noqa: E402

CELL = 96
INK = (24, 26, 36)
WHITE = (250, 250, 245)
RED = (200, 40, 45)


def paint(s, inside, colour):
    for y in range(CELL):
        for x in range(CELL):
            if inside(x + 0.5, y + 0.5):
                s.put(x, y, colour(x, y) if callable(colour) else colour)


def ring(cx, cy, r, width):
    return lambda x, y: r - width <= math.hypot(x - cx, y - cy) <= r


def disc(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) <= r


def logo(s):
    """An infield: grass inside the dirt diamond, a base at each corner, a ball on the mound."""
    c = CELL / 2
    paint(s, lambda x, y: abs(x - c) + abs(y - c) <= 46, (160, 110, 60))
    paint(s, lambda x, y: abs(x - c) + abs(y - c) <= 36, (40, 125, 60))
    for bx, by in ((c, 6), (90, c), (c, 90), (6, c)):
        paint(s, lambda x, y, bx=bx, by=by: abs(x - bx) + abs(y - by) <= 6, WHITE)
    paint(s, disc(c, c, 17), INK)
    paint(s, disc(c, c, 15.5), lambda x, y: tuple(int(v - max(0, x + y - 2 * c) * 1.5) for v in (255, 255, 250)))
    for side in (-1, 1):  # the seams, curving in towards the middle, each with its stitches
        for t in range(-12, 13):
            x = c + side * (10 - 0.035 * t * t)
            paint(s, disc(x, c + t, 1.0), RED)
            if t % 4 == 0:
                paint(s, lambda px, py, x=x, t=t: abs(py - c - t) < 0.8 and abs(px - x) < 3, RED)


def coach(s):
    """The coach: a navy cap with its brim, a face with a moustache, a collar and a whistle."""
    c = CELL / 2
    skin, navy, shirt = (240, 200, 160), (30, 50, 110), (235, 235, 240)
    paint(s, lambda x, y: y > 70 and abs(x - c) < 40 - (96 - y) * 0.4, navy)  # shoulders
    paint(s, lambda x, y: y > 68 and abs(x - c) < 12 - (y - 68) * 0.3, shirt)  # the collar's V
    paint(s, disc(c, 46, 25), INK)
    paint(s, disc(c, 46, 23.5), skin)
    paint(s, lambda x, y: disc(c, 34, 24)(x, y) and y < 32, navy)  # the cap's crown
    paint(s, lambda x, y: 28 <= y < 34 and abs(x - c - 4) < 27, (20, 35, 80))  # the brim
    paint(s, lambda x, y: 22 <= y < 28 and abs(x - c) < 5, WHITE)  # the cap's badge
    for ex in (c - 9, c + 9):
        paint(s, disc(ex, 45, 2.6), INK)
    paint(s, lambda x, y: 54 <= y < 58 and abs(x - c) < 9 - (y - 54), (110, 80, 60))  # moustache
    paint(s, lambda x, y: 61 <= y < 63 and abs(x - c) < 5, (170, 80, 70))  # the mouth
    paint(s, lambda x, y: abs(x - c - 14) < 1 and 72 <= y < 84, (200, 200, 60))  # the whistle's cord
    paint(s, disc(c + 14, 86, 4), (220, 200, 60))


def google_play(s):
    """A play triangle."""
    paint(s, lambda x, y: 20 <= x and abs(y - 48) <= (80 - x) * 0.62, WHITE)


def facebook(s):
    """A rounded square with a small f cut out of it."""
    def square(x, y):
        cx, cy = min(max(x, 26), 70), min(max(y, 26), 70)
        return math.hypot(x - cx, y - cy) <= 14

    def letter(x, y):
        stem = 50 <= x <= 61 and 34 <= y <= 84
        bar = 40 <= x <= 70 and 50 <= y <= 59
        hook = 50 <= x <= 76 and 22 <= y <= 33 and math.hypot(max(0, 62 - x), max(0, 33 - y)) < 14
        return stem or bar or hook
    paint(s, lambda x, y: square(x, y) and not letter(x, y), WHITE)


def guest(s):
    """A person: a head over shoulders."""
    paint(s, lambda x, y: disc(48, 34, 15)(x, y) or (y >= 56 and y <= 84 and
                                                     math.hypot((x - 48) / 30, (y - 84) / 28) <= 1), WHITE)


def apple(s):
    """An apple with a bite out of its side and a leaf on its stalk."""
    def body(x, y):
        fruit = disc(38, 56, 24)(x, y) or disc(58, 56, 24)(x, y)
        return fruit and not disc(80, 46, 10)(x, y) and not disc(48, 80, 6)(x, y)
    paint(s, lambda x, y: body(x, y) or math.hypot((x - 54) / 5, (y - 22) / 11) <= 1 and x > 50, WHITE)


def minimap_field(s):
    """The running minimap's infield: grass inside the base paths, whose corners are the bases."""
    c = CELL / 2
    paint(s, lambda x, y: abs(x - c) + abs(y - c) <= 47, (170, 120, 70))
    paint(s, lambda x, y: abs(x - c) + abs(y - c) <= 41, (50, 125, 60))
    paint(s, disc(c, c, 6), (170, 120, 70))


def chef(s, step):
    """The seasonal event's cook at his grill; each step of the event has one more skewer done."""
    c = CELL / 2
    skin, coat = (240, 200, 160), (245, 245, 240)
    paint(s, lambda x, y: 8 <= y <= 30 and abs(x - c) < 13 + (30 - y) * 0.15 and (y > 14 or
                                                                                 disc(c, 14, 16)(x, y)), coat)  # hat
    paint(s, lambda x, y: 28 <= y <= 32 and abs(x - c) < 14, (210, 210, 205))  # the hat's band
    paint(s, disc(c, 44, 13), skin)
    for ex in (c - 5, c + 5):
        paint(s, disc(ex, 42, 1.8), INK)
    paint(s, lambda x, y: 49 <= y < 51 and abs(x - c) < 4, (170, 80, 70))
    paint(s, lambda x, y: 56 <= y <= 76 and abs(x - c) < 22, coat)  # the coat, behind the grill
    paint(s, lambda x, y: 70 <= y <= 76 and 10 <= x <= 86, (60, 60, 66))  # the grill
    paint(s, lambda x, y: 76 < y <= 90 and 16 <= x <= 80 and abs(x - c) < 32 - (y - 76) * 0.6, (40, 40, 46))
    for i in range(4):  # skewers: raw until cooked
        x0 = 18 + i * 17
        done = i < step
        paint(s, lambda x, y, x0=x0: 66 <= y <= 69 and x0 <= x <= x0 + 12,
              (150, 80, 40) if done else (220, 120, 110))
    for i in range(step + 1):  # the flames grow with the steps
        fx = 20 + i * 14
        paint(s, lambda x, y, fx=fx: 77 <= y <= 86 and abs(x - fx) < (y - 77) * 0.5 + 1, (250, 150, 40))


def step_mark(s, kind):
    """A reward track's state beside the cook: not yet, next to take, taken, locked."""
    c = CELL / 2
    if kind == "DIM":
        paint(s, disc(c, c, 30), (110, 110, 118))
    elif kind == "ARROW":
        paint(s, disc(c, c, 32), (245, 200, 50))
        paint(s, lambda x, y: (20 <= y <= 48 and abs(x - c) <= (y - 20) * 0.9) or (48 < y <= 74 and abs(x - c) <= 8),
              WHITE)
    elif kind == "DONE":
        paint(s, disc(c, c, 32), (60, 180, 90))
        paint(s, lambda x, y: abs((y - 52) - (x - 40)) < 6 and 24 <= x <= 42 or
              abs((y - 52) + (x - 40)) < 6 and 40 <= x <= 72, WHITE)
    else:
        paint(s, lambda x, y: 8 < math.hypot(x - c, y - 38) < 16 and y < 44, (200, 200, 210))
        paint(s, lambda x, y: 42 <= y <= 80 and abs(x - c) <= 24, (150, 60, 60))
        paint(s, lambda x, y: disc(c, 56, 5)(x, y) or (56 <= y <= 70 and abs(x - c) < 2.5), INK)


MARKS = [("LOGO", logo), ("COACH", coach), ("PLATFORM_GOOGLEPLAY", google_play),
         ("PLATFORM_FACEBOOK", facebook), ("PLATFORM_GUEST", guest), ("PLATFORM_APPLE", apple), ("MINIMAP_FIELD", minimap_field)]
MARKS += [(f"CHEF_{i}", lambda s, i=i: chef(s, i)) for i in range(5)]
MARKS += [(f"STEP_{k}", lambda s, k=k: step_mark(s, k)) for k in ("DIM", "ARROW", "DONE", "LOCK")]


def main():
    sheet = Sheet(8, (len(MARKS) + 7) // 8, (CELL, CELL))
    for i, (name, draw) in enumerate(MARKS):
        sheet.cell(name, i)
        draw(sheet)
    sheet.save("Marks")

    path = "content/UI/Login/LoginSceneUI.json"
    login = load(path)
    show_sprite(child(child(login, "Field"), "Diamond"), "Marks", "LOGO")
    save(path, login)
    for scene in ("Select", "Platform", "Lineup"):
        path = f"content/UI/TeamCreate/TeamCreate{scene}SceneUI.json"
        tree = load(path)
        show_sprite(child(child(child(tree, "Guide"), "Box"), "Coach"), "Marks", "COACH")
        if scene == "Platform":
            for platform in ("GooglePlay", "Facebook", "Guest"):
                show_sprite(child(child(child(tree, "Login"), platform), "Logo"), "Marks",
                            "PLATFORM_" + platform.upper())
        save(path, tree)
    path = "content/UI/Common/AccountPopupUI.json"
    popup = load(path)
    login = child(child(child(child(popup, "Box"), "AccountInfoGroupUI"), "ConnectGroup"), "Login")
    for platform in ("GooglePlay", "Facebook", "Apple"):
        show_sprite(child(child(login, platform), "Logo"), "Marks", "PLATFORM_" + platform.upper())
    save(path, popup)


if __name__ == "__main__":
    main()
