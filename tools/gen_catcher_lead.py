#!/usr/bin/env python3
"""Generates content/TBL/KQ/PlayerCatcherLead.txt: a catcher's pitch suggestion slots for every
lead value from 0 to 150 (shipped catchers sit well inside; buffs and bonuses can push above 99).

A better lead means more suggestions of the pitcher's best pitch by ball power, velocity or
movement instead of a random one, a higher chance that the suggestion is revealed to the batter
side, and a narrower speed spread. Later slots are a little weaker than the first.
"""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "TBL", "KQ",
                   "PlayerCatcherLead.txt")
LEADS = range(0, 151)
SLOTS = 8
ROLL_MAX = 10000
SMART_SHARE = (0.5, 0.3, 0.2)  # ball power, velocity, movement


def quality(lead):
    return min(1.0, max(0.0, (lead - 20) / 80))


def slot_cells(lead, slot):
    q = quality(lead)
    decay = 1 - slot * 0.08
    smart = [round(q * 7000 * decay * share) for share in SMART_SHARE]
    detect = round((1500 + q * 6500) * decay)
    return [ROLL_MAX - sum(smart), *smart, detect]


def row(lead):
    cells = [lead]
    for slot in range(SLOTS):
        cells += slot_cells(lead, slot)
    cells.append(round(12 - quality(lead) * 9))
    return ",".join(str(c) for c in cells)


def main():
    with open(OUT, "w", newline="\n") as f:
        f.write("\n".join(row(lead) for lead in LEADS) + "\n")


if __name__ == "__main__":
    main()
