#!/usr/bin/env python3
"""Writes the fielders' motion tables (content/TBL/Machanism/D*.txt).

Timings follow real fielders: an infielder fields a routine grounder and is ready to throw
0.45-0.65 s after the catch (longer on the back hand), an outfielder lets a throw go 0.85-0.95 s
after a routine catch or pickup (a crow hop included), a dive costs well over a second to get up, a catcher's exchange and release
take about 0.65 s (a 2.0 s pop time with the flight to second), a relay pivot 0.3 s.
"""
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "content" / "TBL" / "Machanism"

# Move kinds of the catch tables (HIT_CATCH_MOVE_TYPE).
AT_REACH, ARRIVE_WAIT, NO_MOVE, FLY_WAIT, AT_REACH_2STEP, FENCE_MOVE = 1, 2, 3, 4, 6, 7

# id, name, motion s, delay s, end motion s, has end, move, run motion, rotate,
# start x, start z, catch x, catch z, start adjust dist, delay rotate, second move s
HIT_CATCH = [
    (1, "Catch_Default", 1.00, 0.50, 0.60, 1, AT_REACH, 0, 1, 0.0, -1.0, 0.0, 0.4, 1.0, 1, 0.20),
    (101, "Catch_Hustle", 1.20, 0.70, 0.80, 1, AT_REACH, 1, 1, 0.0, -1.5, 0.0, 0.3, 1.5, 1, 0.25),
    (10101, "Ground_ArriveWait", 1.00, 0.45, 0.55, 1, ARRIVE_WAIT, 0, 1, 0.0, -0.5, 0.0, 0.5, 0.5, 1, 0.15),
    (10105, "LostBall_Pickup", 0.90, 0.60, 0.60, 1, AT_REACH, 0, 1, 0.0, -0.8, 0.0, 0.4, 0.8, 1, 0.20),
    # easy catches (kept for data authors; the classification does not produce them)
    (2001, "Easy_Ground_Front", 1.10, 0.45, 0.55, 1, AT_REACH_2STEP, 0, 1, 0.0, -1.5, 0.0, 0.5, 1.5, 1, 0.25),
    (2002, "Easy_Ground_ForeHand", 1.15, 0.50, 0.55, 1, AT_REACH_2STEP, 0, 1, 0.6, -1.2, 0.6, 0.3, 1.3, 1, 0.25),
    (2003, "Easy_Ground_BackHand", 1.25, 0.65, 0.60, 1, AT_REACH_2STEP, 0, 2, -0.6, -1.2, -0.6, 0.3, 1.3, 1, 0.25),
    (2101, "Easy_Waist_Front", 0.95, 0.40, 0.50, 1, AT_REACH_2STEP, 0, 1, 0.0, -1.0, 0.0, 0.4, 1.0, 1, 0.20),
    (2201, "Easy_Height_Front", 1.00, 0.45, 0.50, 1, AT_REACH_2STEP, 0, 1, 0.0, -0.8, 0.0, 0.2, 0.8, 1, 0.20),
    # routine catches at speed
    (3001, "Ground_Front", 1.10, 0.45, 0.55, 1, AT_REACH_2STEP, 0, 1, 0.0, -1.8, 0.0, 0.5, 1.8, 1, 0.25),
    (3002, "Ground_ForeHand", 1.15, 0.50, 0.55, 1, AT_REACH_2STEP, 0, 1, 0.7, -1.4, 0.7, 0.3, 1.5, 1, 0.25),
    (3003, "Ground_BackHand", 1.25, 0.65, 0.65, 1, AT_REACH_2STEP, 0, 2, -0.7, -1.4, -0.7, 0.3, 1.5, 1, 0.25),
    (3004, "Ground_Pitcher_Comebacker", 0.80, 0.35, 0.45, 1, AT_REACH_2STEP, 0, 1, 0.0, -0.3, 0.0, 0.3, 0.3, 1, 0.10),
    (3011, "Ground_Outfield_Pickup", 1.20, 0.30, 0.70, 1, AT_REACH_2STEP, 0, 1, 0.0, -2.5, 0.0, 0.6, 2.5, 1, 0.30),
    (3101, "Waist_Front", 0.95, 0.40, 0.50, 1, AT_REACH_2STEP, 0, 1, 0.0, -1.2, 0.0, 0.4, 1.2, 1, 0.20),
    (3102, "Waist_ForeHand", 1.00, 0.45, 0.50, 1, AT_REACH_2STEP, 0, 1, 0.6, -1.0, 0.6, 0.2, 1.1, 1, 0.20),
    (3103, "Waist_BackHand", 1.05, 0.55, 0.55, 1, AT_REACH_2STEP, 0, 2, -0.6, -1.0, -0.6, 0.2, 1.1, 1, 0.20),
    (3201, "Height_Front", 1.00, 0.45, 0.50, 1, AT_REACH_2STEP, 0, 1, 0.0, -1.0, 0.0, 0.2, 1.0, 1, 0.20),
    (3211, "Fly_RunIn_Outfield", 1.20, 0.35, 0.80, 1, AT_REACH_2STEP, 1, 1, 0.0, -3.0, 0.0, 0.3, 3.0, 1, 0.30),
    # high flies with time to spare: the fielder settles under the ball and waits
    (4001, "Fly_Wait_Basic", 1.40, 0.30, 0.80, 1, FLY_WAIT, 0, 1, 0.0, -1.5, 0.0, 0.2, 1.5, 1, 0.30),
    (4002, "Fly_Wait_TwoHand", 1.40, 0.30, 0.80, 1, FLY_WAIT, 0, 1, 0.0, -1.0, 0.0, 0.2, 1.0, 1, 0.30),
    (4003, "Fly_Wait_CrowHop", 1.60, 0.30, 0.90, 1, FLY_WAIT, 0, 1, 0.0, -3.0, 0.0, 0.3, 3.0, 1, 0.40),
    (4004, "Fly_Wait_Infield", 1.20, 0.55, 0.60, 1, FLY_WAIT, 0, 1, 0.0, -0.8, 0.0, 0.1, 0.8, 1, 0.20),
    # catches at the edge of the fielder's range
    (6001, "Tough_Ground_Run", 1.10, 0.75, 0.75, 1, AT_REACH, 1, 1, 0.0, -2.0, 0.0, 0.6, 2.0, 0, 0.20),
    (6002, "Tough_Ground_Lunge_ForeHand", 1.30, 0.80, 0.80, 1, AT_REACH, 0, 1, 1.0, -1.0, 1.0, 0.2, 1.4, 0, 0.20),
    (6003, "Tough_Ground_Lunge_BackHand", 1.40, 0.90, 0.85, 1, AT_REACH, 0, 2, -1.0, -1.0, -1.0, 0.2, 1.4, 0, 0.20),
    (6101, "Tough_Waist_ForeHand", 1.05, 0.60, 0.60, 1, AT_REACH, 0, 1, 0.8, -0.8, 0.8, 0.2, 1.1, 0, 0.20),
    (6102, "Tough_Waist_BackHand", 1.10, 0.70, 0.65, 1, AT_REACH, 0, 2, -0.8, -0.8, -0.8, 0.2, 1.1, 0, 0.20),
    (6103, "Tough_Waist_Run", 1.00, 0.70, 0.70, 1, AT_REACH, 1, 1, 0.0, -2.0, 0.0, 0.5, 2.0, 0, 0.20),
    (6201, "Tough_Height_Leap", 1.30, 0.85, 0.80, 1, AT_REACH_2STEP, 0, 1, 0.0, -0.6, 0.0, 0.0, 0.6, 0, 0.25),
    (6202, "Tough_Height_OverShoulder", 1.30, 0.90, 0.85, 1, AT_REACH_2STEP, 1, 3, 0.0, 1.5, 0.0, -0.3, 1.5, 0, 0.30),
    (6203, "Tough_Height_Run", 1.10, 0.80, 0.80, 1, AT_REACH_2STEP, 1, 1, 0.0, -2.5, 0.0, 0.4, 2.5, 0, 0.25),
    # dives and slides: well over a second to be back up
    (7001, "Dive_ForeHand", 2.20, 1.40, 1.50, 1, AT_REACH, 0, 1, 2.0, -0.5, 1.2, 0.0, 2.2, 0, 0.20),
    (7002, "Dive_BackHand", 2.30, 1.50, 1.60, 1, AT_REACH, 0, 2, -2.0, -0.5, -1.2, 0.0, 2.2, 0, 0.20),
    (7003, "Slide_Catch_Front", 1.90, 1.20, 1.30, 1, AT_REACH, 1, 1, 0.0, -2.5, 0.0, 0.8, 2.5, 0, 0.20),
    (7004, "Dive_Stop_ForeHand", 2.00, 1.30, 1.40, 1, AT_REACH, 0, 1, 1.8, -0.3, 1.1, 0.0, 2.0, 0, 0.20),
    (7005, "Dive_Stop_BackHand", 2.10, 1.40, 1.50, 1, AT_REACH, 0, 2, -1.8, -0.3, -1.1, 0.0, 2.0, 0, 0.20),
    # line drives: no time to move, a reflex catch where the ball arrives
    (8001, "LineDrive_ForeHand", 0.70, 0.35, 0.45, 1, NO_MOVE, 0, 0, 0.0, 0.0, 0.5, 0.2, 0.0, 0, 0.00),
    (8002, "LineDrive_Center", 0.60, 0.30, 0.40, 1, NO_MOVE, 0, 0, 0.0, 0.0, 0.0, 0.3, 0.0, 0, 0.00),
    (8003, "LineDrive_BackHand", 0.75, 0.40, 0.45, 1, NO_MOVE, 0, 0, 0.0, 0.0, -0.5, 0.2, 0.0, 0, 0.00),
    (8004, "LineDrive_Jump", 0.90, 0.50, 0.55, 1, NO_MOVE, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0.00),
    # at the wall
    (9001, "Fence_Jump_Catch", 1.60, 0.90, 1.00, 1, FENCE_MOVE, 0, 3, 0.0, -0.5, 0.0, -0.2, 0.5, 0, 0.30),
    (9002, "Fence_Carom_Play", 1.30, 0.75, 0.85, 1, FENCE_MOVE, 0, 1, 0.0, -1.5, 0.0, 0.5, 1.5, 1, 0.30),
]

# Rules: (result, [(condition, parameter), ...]); Index is the row number from 1.
HIT_CATCH_RULES = {
    "DHitCatchMotion_Easy_High_Fly": [
        (4001, [("InFielder", 0)]),
        (4002, [("InFielder", 0), ("MinRemainTime", 1500)]),
        (4003, [("InFielder", 0), ("IsEndMotionSituation", 1)]),
        (4004, [("InFielder", 1)]),
    ],
    "DHitCatchMotion_Easy_Ground": [
        (2002, [("ForeHand", 1)]), (2003, [("BackHand", 1)]), (2001, []),
    ],
    "DHitCatchMotion_Easy_Waist": [(2101, [])],
    "DHitCatchMotion_Easy_Height": [(2201, [])],
    "DHitCatchMotion_SafeFast_Ground": [
        (3004, [("IsPitcher", 1)]),
        (3011, [("InFielder", 0)]),
        (3002, [("ForeHand", 1)]),
        (3003, [("BackHand", 1)]),
        (10101, [("MinRemainTime", 600), ("BallSpeedMax", 80)]),
        (3001, []),
    ],
    "DHitCatchMotion_SafeFast_Waist": [
        (3102, [("ForeHand", 1)]), (3103, [("BackHand", 1)]), (3101, []),
    ],
    "DHitCatchMotion_SafeFast_Height": [
        (3211, [("InFielder", 0), ("Front", 1)]), (3201, []),
    ],
    "DHitCatchMotion_Tough_Ground": [
        (6002, [("ForeHand", 1), ("DistMin", 2)]),
        (6003, [("BackHand", 1), ("DistMin", 2)]),
        (6001, []),
    ],
    "DHitCatchMotion_Tough_Waist": [
        (6101, [("ForeHand", 1)]), (6102, [("BackHand", 1)]), (6103, []),
    ],
    "DHitCatchMotion_Tough_Height": [
        (6201, [("InFielder", 1), ("BallHeightMin", 200)]),
        (6202, [("Back", 1), ("IsFly", 1)]),
        (6203, []),
    ],
    "DHitCatchMotion_Dynamic_Ground": [
        (7004, [("InFielder", 1), ("IsFly", 0), ("ForeHand", 1)]),
        (7005, [("InFielder", 1), ("IsFly", 0), ("BackHand", 1)]),
        (7001, [("IsFly", 1), ("ForeHand", 1)]),
        (7002, [("IsFly", 1), ("BackHand", 1)]),
        (7003, [("IsFly", 1), ("Front", 1), ("Random", 60)]),
    ],
    "DHitCatchMotion_Line_Drive": [
        (8004, [("BallHeightMin", 180)]),
        (8001, [("LineDriveForeHand", 1)]),
        (8003, [("LineDriveBackHand", 1)]),
        (8002, []),
    ],
    "DHitCatchMotion_Fence_Play": [
        (9001, [("IsFly", 1), ("BallHeightMin", 220)]),
        (9002, []),
    ],
}

# id, name, release s (motion start to release), delay s (after release), before delay s,
# rotate kind, rotate start s, rotate s. An infielder lets the ball go about 0.4 s into his throw, an
# outfielder 0.55 s (0.65 with a crow hop); the catcher's exchange is 0.75 s for a 2.0 s pop time.
# The 50000s are the easy tosses around the field after a play (rounding).
THROW = [
    (1, "Throw_Overhand", 0.45, 0.65, 0.00, 1, 0.00, 0.20),
    (2, "Throw_Overhand_Step", 0.70, 0.75, 0.10, 1, 0.00, 0.25),
    (3, "Throw_Sidearm", 0.35, 0.55, 0.00, 1, 0.00, 0.15),
    (4, "Throw_Toss", 0.40, 0.35, 0.00, 0, 0.00, 0.00),
    (5, "Throw_Pickoff_R", 0.35, 0.45, 0.00, 2, 0.00, 0.20),
    (6, "Throw_Pickoff_L", 0.30, 0.45, 0.00, 0, 0.00, 0.00),
    (7, "Throw_Catcher_Steal", 0.75, 0.50, 0.00, 1, 0.05, 0.15),
    (8, "Throw_Running", 0.28, 0.55, 0.00, 1, 0.00, 0.15),
    (9, "Throw_Jump", 0.45, 0.80, 0.00, 2, 0.05, 0.25),
    (10, "Throw_Outfield", 0.55, 0.80, 0.00, 1, 0.00, 0.25),
    (11, "Throw_Outfield_CrowHop", 0.62, 0.90, 0.05, 1, 0.00, 0.30),
    (12, "Throw_DoublePlay_Pivot", 0.30, 0.60, 0.00, 2, 0.00, 0.20),
    (13, "Throw_BackHand_Flip", 0.25, 0.45, 0.00, 0, 0.00, 0.00),
    (50003, "Rounding_Toss", 0.50, 0.60, 0.00, 0, 0.00, 0.00),
    (50004, "Rounding_Base1_Hard_BackHand", 0.60, 0.60, 0.00, 2, 0.05, 0.25),
    (50005, "Rounding_Base1_Easy_BackHand", 0.55, 0.60, 0.00, 2, 0.05, 0.20),
    (50006, "Rounding_Base1_Step", 0.55, 0.60, 0.00, 1, 0.00, 0.20),
    (50007, "Rounding_Base1_Turn", 0.60, 0.60, 0.00, 1, 0.00, 0.25),
    (50008, "Rounding_Base1_Spin", 0.70, 0.60, 0.00, 2, 0.00, 0.30),
    (50009, "Rounding_After_Fly_Infield", 0.55, 0.60, 0.00, 1, 0.00, 0.20),
    (50101, "Rounding_Outfield_Run_Front", 0.50, 0.70, 0.00, 0, 0.00, 0.00),
    (50102, "Rounding_Outfield_Run_BackHand", 0.60, 0.70, 0.00, 1, 0.00, 0.25),
    (50103, "Rounding_Outfield_Run_BackHand_Spin", 0.70, 0.70, 0.00, 2, 0.00, 0.30),
    (50104, "Rounding_Outfield_Run_ForeHand", 0.55, 0.70, 0.00, 1, 0.00, 0.20),
    (50105, "Rounding_Toss_Step", 0.60, 0.60, 0.00, 1, 0.00, 0.20),
    (50106, "Rounding_Throw", 0.55, 0.70, 0.00, 1, 0.00, 0.20),
    (50107, "Rounding_Throw_Long", 0.70, 0.80, 0.00, 1, 0.00, 0.25),
]

# (result, two-step result, pairs)
THROW_RULES = [
    (4, 4, [("ThrowType", 2)]),
    (7, 7, [("ThrowType", 5)]),
    (5, 5, [("ThrowType", 3)]),
    (6, 6, [("ThrowType", 4)]),
    (13, 13, [("ThrowType", 1), ("InFielder", 1), ("DistMax", 8)]),
    (8, 8, [("CatchRun", 1), ("InFielder", 1)]),
    (12, 12, [("InFielder", 1), ("ThrowCatchType", 5), ("Base1", 1)]),
    (9, 9, [("InFielder", 1), ("HitCatchType", 3003), ("DistMin", 30)]),
    (3, 2, [("InFielder", 1), ("DistMax", 20)]),
    (10, 11, [("InFielder", 0)]),
    (1, 2, []),
]

# id, name, motion s, delay s, original delay, original end, to hand, adjust, x, y, z, adjust kind
THROW_CATCH = [
    (2, "Catch_Throw_Default", 0.80, 0.25, 0, 0, 0, 0, 0.0, 0.0, 0.0, 0),
    (3, "Catch_Base1_Stretch", 0.90, 0.20, 0, 1, 0, 1, 0.0, 0.0, 0.6, 1),
    (4, "Catch_TagReady", 0.85, 0.15, 0, 0, 0, 1, 0.0, -0.3, 0.3, 1),
    (5, "Catch_DoublePlay_Pivot", 0.70, 0.10, 0, 0, 1, 0, 0.0, 0.0, 0.0, 0),
    (6, "Catch_Relay_Turn", 0.75, 0.15, 0, 0, 1, 0, 0.0, 0.0, 0.0, 0),
    (7, "Catch_High", 0.90, 0.30, 0, 0, 0, 0, 0.0, 0.0, 0.0, 0),
    (8, "Catch_Low_Pick", 0.90, 0.35, 0, 0, 0, 1, 0.0, -0.2, 0.4, 1),
    (9, "Catch_Toss", 0.60, 0.10, 0, 0, 1, 0, 0.0, 0.0, 0.0, 0),
    (10, "Catch_Run", 0.80, 0.20, 1, 0, 0, 0, 0.0, 0.0, 0.0, 0),
    (11, "Catch_Base1_Stretch_Back", 0.95, 0.25, 0, 1, 0, 1, 0.0, 0.0, -0.4, 1),
    (1001, "Catch_Rounding", 0.70, 0.20, 1, 0, 0, 0, 0.0, 0.0, 0.0, 0),
]

# (result, priority, pairs)
THROW_CATCH_RULES = [
    (9, 1, [("TossCatch", 1)]),
    (5, 2, [("DoublePlay2B", 1), ("OnBaseCatch", 1)]),
    (6, 3, [("Relay", 1)]),
    (3, 4, [("Base", 1), ("OnBaseCatch", 1), ("Base1Front", 1)]),
    (11, 4, [("Base", 1), ("OnBaseCatch", 1), ("Base1Back", 1)]),
    (4, 5, [("TagReadyCatch", 1)]),
    (7, 6, [("HeightMin", 180)]),
    (8, 6, [("HeightMax", 40)]),
    (10, 7, [("RunCatch", 1)]),
    (2, 100, []),
]

# A tag motion's id is its animation's "TagType": the hundreds give the side (1 forehand, 2 front,
# 3 backhand) the tagger turns to, a last digit of 1 the wider turn of a reach up for a high ball.
# Motion 4 is the fallback and turns nowhere.
TAG = [
    (4, "Tag_Default", 0.70, 0.20),
    (100, "Tag_ForeHand", 0.70, 0.20),
    (101, "Tag_ForeHand_High", 0.80, 0.25),
    (200, "Tag_Front", 0.65, 0.15),
    (300, "Tag_BackHand", 0.75, 0.25),
    (301, "Tag_BackHand_High", 0.80, 0.25),
]

TAG_RULES = [
    (101, [("ForeHand", 1), ("HeightMin", 120)]),
    (301, [("BackHand", 1), ("HeightMin", 120)]),
    (100, [("ForeHand", 1)]),
    (200, [("Front", 1)]),
    (300, [("BackHand", 1)]),
    (4, []),
]


def cell(value):
    return f"{value:g}" if isinstance(value, float) else str(value)


def write(name, rows):
    text = "".join(",".join(cell(v) for v in row) + "\n" for row in rows)
    (OUT / f"{name}.txt").write_text(text)


def pairs(conditions):
    return [len(conditions)] + [v for pair in conditions for v in pair]


def main():
    write("DHitCatchMotionInfo", HIT_CATCH)
    for name, rules in HIT_CATCH_RULES.items():
        write(name, [(i + 1, result, *pairs(c)) for i, (result, c) in enumerate(rules)])
    write("DThrowMotionInfo", THROW)
    write("DThrowMotionCondition", [(i + 1, r, d, *pairs(c)) for i, (r, d, c) in enumerate(THROW_RULES)])
    write("DThrowCatchMotionInfo", THROW_CATCH)
    write("DThrowCatchMotionCondition",
          [(i + 1, r, p, *pairs(c)) for i, (r, p, c) in enumerate(THROW_CATCH_RULES)])
    write("DTagCastMotionInfo", TAG)
    write("DTagCastMotionCondition", [(i + 1, r, *pairs(c)) for i, (r, c) in enumerate(TAG_RULES)])


if __name__ == "__main__":
    main()
