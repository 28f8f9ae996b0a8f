#!/usr/bin/env python3
"""Generates content/TBL/KQ/PlayerCatcherCompetence.txt: for every catcher competence value from 0
to 150, the weights of 1 to 8 pitch suggestions, the chance that each suggestion slot is a ball,
and the chance to block a ball in the dirt.

A more competent catcher offers more suggestions (three to five for the shipped catchers), mixes
in a few more balls to work the edges, and blocks more balls in the dirt (from one in ten to nine
in twenty: a ball in the dirt gets by often enough for a real league's wild pitches). Nearly two
thirds of the suggestions are balls: the computer batter swings as often at a ball as at a strike and fouls most
balls off, so this share and the computer's swing odds (AIPlay) set the league's walks, strikeouts
and fouls together: fewer fouls cost strikeouts or pitches beyond a real league's.
"""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "TBL", "KQ",
                   "PlayerCatcherCompetence.txt")
VALUES = range(0, 151)
COUNT = 8


def quality(value):
    return min(1.0, max(0.0, (value - 20) / 80))


def count_weights(value):
    centre = 2.5 + quality(value) * 2.5  # most likely number of suggestions
    return [max(0, round(1000 * (1 - abs(n - centre) / 2.5))) for n in range(1, COUNT + 1)]


def ball_chances(value):
    q = quality(value)
    return [round(6090 + q * 400 + slot * 40) for slot in range(COUNT)]


def row(value):
    cells = [value, *count_weights(value), *ball_chances(value), round(1000 + quality(value) * 3500)]
    return ",".join(str(c) for c in cells)


def main():
    with open(OUT, "w", newline="\n") as f:
        f.write("\n".join(row(value) for value in VALUES) + "\n")


if __name__ == "__main__":
    main()
