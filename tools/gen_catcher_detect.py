#!/usr/bin/env python3
"""Generates content/TBL/KQ/PlayerCatcherDetect.txt and the catchers' comment strings: every
batter card's speech id (730000 + its id, as gen_players.py gives them) gets one of two catcher
voices, each with a pitch-type line for a pitch the batter hits well or poorly and an area line
for the batter's strongest and weakest area.

The strings take ids 941200 to 941299; they are appended to String.txt once (rows already there
are left alone).
"""
import csv
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "TBL")
OUT = os.path.join(ROOT, "KQ", "PlayerCatcherDetect.txt")
PLAYERS = os.path.join(ROOT, "KQ", "Player.txt")
STRINGS = os.path.join(ROOT, "Machanism", "String.txt")
BALL, DIRECTION = 1, 2
# Way codes of the areas: 2 upper left, 1 upper right, 4 lower left, 3 lower right.
WAYS = {1: "up and away", 2: "up and in", 3: "down and away", 4: "down and in"}

VOICES = [
    {
        (BALL, 0, 1): ["He's sitting on the {0}. Careful with it.", "He crushes the {0}. Don't hang it."],
        (BALL, 0, 0): ["He can't catch up with the {0}. Go right at him.", "The {0} ties him up."],
        **{(DIRECTION, way, 1): [f"Stay off {where}: he owns that spot."] for way, where in WAYS.items()},
        **{(DIRECTION, way, 0): [f"He's weak {where}. Live there."] for way, where in WAYS.items()},
    },
    {
        (BALL, 0, 1): ["Watch the {0}. He's timing it.", "He loves the {0}."],
        (BALL, 0, 0): ["Trust the {0}. He hasn't touched it.", "He chases the {0} every time."],
        **{(DIRECTION, way, 1): [f"Nothing {where}; that's his wheelhouse."] for way, where in WAYS.items()},
        **{(DIRECTION, way, 0): [f"Hit my glove {where}. He can't get there."] for way, where in WAYS.items()},
    },
]


def main():
    strings, ids = [], {}
    next_id = 941200
    for voice in VOICES:
        for key, lines in voice.items():
            ids[(id(voice), key)] = []
            for line in lines:
                ids[(id(voice), key)].append(next_id)
                strings.append((next_id, line))
                next_id += 1
    assert next_id <= 941300
    batters = []
    with open(PLAYERS, newline="") as f:
        for row in csv.reader(f):
            if row and row[4] == "Batter":
                batters.append(int(row[11]))
    rows = []
    for n, speech in enumerate(batters):
        voice = VOICES[n % len(VOICES)]
        for key in voice:
            detect, way, recommend = key
            lines = ids[(id(voice), key)]
            rows.append([speech, detect, way, recommend, len(lines), *lines])
    with open(OUT, "w", newline="") as f:
        for row in rows:
            f.write(",".join(str(c) for c in row) + "\n")
    with open(STRINGS, newline="") as f:
        have = {line.split(",", 1)[0] for line in f}
    with open(STRINGS, "a", newline="") as f:
        for sid, text in strings:
            if str(sid) not in have:
                f.write(f"{sid},{text},{text},,{text},{text}\n")


if __name__ == "__main__":
    main()
