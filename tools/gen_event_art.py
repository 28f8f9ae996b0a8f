#!/usr/bin/env python3
"""Writes the events' pictures: for each picture name of the event table, its banner and its large
"_L" picture for the event's box (content/Texture/Event/), the slot event's three backgrounds
(its box, its list and its reward, content/Texture/SlotEvent/) and each seasonal event's box
background (content/Texture/SeasonalEvent/); each a band of the event kind's colour with diagonal
stripes. Run from the repository root; the files are committed."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from png_file import write_png  # noqa: E402

COLOURS = {
    "Event_Victory_BG": (214, 160, 40),
    "Event_Quest_BG": (70, 160, 90),
    "Event_Season_BG": (60, 110, 200),
    "Event_Slot_BG": (150, 80, 190),
}


def picture(colour, width, height):
    rows = []
    for y in range(height):
        shade = 0.75 + 0.25 * (1 - y / height)
        row = []
        for x in range(width):
            stripe = 1.12 if ((x + y) // 24) % 2 else 1.0
            row.append(tuple(min(255, int(c * shade * stripe)) for c in colour) + (255,))
        rows.append(row)
    return rows


def main():
    names = []
    with open("content/TBL/KQ/Event.txt", encoding="utf-8") as f:
        for line in f:
            cells = line.strip().split(",")
            if len(cells) > 5 and cells[5] not in names:
                names.append(cells[5])
    os.makedirs("content/Texture/Event", exist_ok=True)
    for name in names:
        colour = COLOURS.get(name, (120, 120, 130))
        write_png(f"content/Texture/Event/{name}.png", 256, 80, picture(colour, 256, 80))
        write_png(f"content/Texture/Event/{name}_L.png", 320, 160, picture(colour, 320, 160))
    os.makedirs("content/Texture/SlotEvent", exist_ok=True)
    for n, colour in enumerate([(110, 60, 150), (130, 75, 170), (170, 110, 60)], start=1):
        write_png(f"content/Texture/SlotEvent/E_SLOT_BG_{n:03}.png", 320, 160, picture(colour, 320, 160))
    os.makedirs("content/Texture/SeasonalEvent", exist_ok=True)
    with open("content/TBL/KQ/SeasonalEventDefine.txt", encoding="utf-8") as f:
        for line in f:
            cells = line.strip().split(",")
            if len(cells) > 5:
                write_png(f"content/Texture/SeasonalEvent/{cells[5]}.png", 320, 160,
                          picture(COLOURS["Event_Season_BG"], 320, 160))


if __name__ == "__main__":
    main()
