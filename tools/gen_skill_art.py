#!/usr/bin/env python3
"""Writes the skills' icons (content/Texture/Skill/, one per icon name of the skill list: a disc in
the colour of the place the skill is for, with the mark of how it shows: a star for a cut-scene, an
arrow for a running skill, a ring otherwise). Run from the repository root; the files are
committed."""
import csv
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from gen_quest_art import icon  # noqa: E402
from png_file import write_png  # noqa: E402

# By the list's position column: pitcher, batter, fielder, runner.
COLOURS = {1: (70, 130, 220), 2: (220, 90, 70), 3: (80, 170, 90), 4: (170, 110, 220)}
CUT_SCENE = 2
RUNNER = 4


def main():
    os.makedirs("content/Texture/Skill", exist_ok=True)
    with open("content/TBL/KQ/SkillList.txt", newline="") as f:
        for row in csv.reader(f):
            if len(row) < 10 or not row[7]:
                continue
            direction, position = int(row[3]), int(row[4])
            kind = "star" if direction == CUT_SCENE else "arrow" if position == RUNNER else "ring"
            write_png(f"content/Texture/Skill/{row[7]}.png", 64, 64,
                      icon(COLOURS.get(position, (200, 200, 210)), kind))


if __name__ == "__main__":
    main()
