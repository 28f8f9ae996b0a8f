#!/usr/bin/env python3
"""Writes the runner and pitcher constant tables (content/TBL/Machanism/DefaultRunner.txt,
AddRunner.txt, DefaultPitcher.txt, RunnerMotionConstTBL.txt, RunPathTBL.txt).

Speeds and run paths are chosen so that, counted from contact, a batter runs home to first in about
4.0 s at the top rating and 4.6 s at the bottom one (the swing ends first, then he starts from rest),
a runner goes first to third on a single in about 7 to 8 s and scores from second in about 6.5 to
7.5 s, swinging 3 to 5 m outside the line before each base he rounds.
"""
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "content" / "TBL" / "Machanism"

DEFAULT_RUNNER = [
    8.4, 7.45,         # BaseSpeedMPS_MAX, _MIN (m/s); the normal-run addition below comes on top
    0.10, 0.35, 0.50,  # BaseStartDelay_Spurt, _Normal, _GiveUp
    1.2,               # BaseAdvCheckTime
    0.5, 0.3,          # BaseReturnCheckTime, BaseAdvCheckTimeGroundBall
    9.0,               # BaseAdvCheckDistanceFlyBall: the halfway point on a fly
    3.5,               # BaseLeadOffDistance
    1.0, 26.0,         # ReturnInputLength, Advance_Input_Length
    50,                # Steel_Success_Protage
    0.15, 0.05,        # BaseRun_SlidingJudge_MAX, _MIN
    0.20, 0.30,        # Steal_Judgement_Delay, Steal_Return_Delay
    30, 0.4,           # Steal_ReverseReturn_Protage, Steal_ReverseReturn_Delay
    0.15, 0.05,        # StealBase_SlidingJudge_MAX, _MIN
    4.5,               # Steal_Acceleration_Length
    1.0,               # Steal_DelayTime: the runner's jump after the pitcher's first move, tuned so that
                       # about four steals in five succeed
]

ADD_RUNNER = [
    0.6, 0.2,     # spurt speed
    0.1, -0.3,    # normal speed, also the seconds a runner gives himself when he weighs the next
                  # base against the defence: a bolder margin sent too many batters on to third
    -2.5, -3.0,   # give-up speed
    1.0, 0.95, 0.9,  # advance ratios
    -0.1, 0.2,    # advance check time, ground ball
    -0.2, 0.3,    # advance check time, fly ball
    2.0, -1.0,    # halfway distance
    0.7, 0.4,     # curved run ratio
    20, 0,        # base running sense
    1.0, -0.5,    # lead-off distance
    -0.1, 0.1,    # steal judgement delay
    20, 0,        # steal return chance
    -0.1, 0.2,    # steal reverse return delay
    -0.1, 0.2,    # steal return delay
    -1.0, 1.0,    # steal acceleration length
    -0.1, 0.15,   # steal delay time
]

# Wild pitch: vertical angle max/min, left and right angle, power max/min (m/s).
DEFAULT_PITCHER = [-3, -15, -30, 30, 25, 12]

SWING_R = [0.42, 0.43, 0.45, 0.43, 0.44, 0.46, 0.45, 0.46, 0.48]
SWING_L = [0.45, 0.43, 0.42, 0.46, 0.44, 0.43, 0.48, 0.46, 0.45]
RUNNER_MOTION = [
    3.0, 1.5, 2.5, 2.0, 1.5,   # reach check, lead return slide, finish safe, overrun returns
    3.0, 3.5, 2.0, 3.5, 3.0,   # slide starts: head first, bent leg, home touch, home bent leg, home head first
    1.8, 1.2, 0.5, 1.0,        # lead slide, break run, reach slide check, lead return
    1.0, 3.0, 0.3, 0.3, 0.5,   # home enough time, overrun check distance, compete, rotations
    5, 0.2, 10.0, 4.0,         # overrun check sections, hold steal delay, compete camera, forced out at 1B
    0.15, 0.5, 0.8,            # head-first, bent-leg, bent-leg random thresholds
    1, 0.6,                    # fly ball overrun path check, lead return stand
    0.05, 0.25, 0.15, 0.20,    # hit event delay, hit ready, hit, bunt hit
    0.45, 0.55, 0.60,          # normal, power, bunt swing
    0.35, 0.40, 0.50,          # turn, hold slide, tag-up return
    27.43, 10, 0.5, 0.3,       # running distance, curve sections, curve and straight blends
    0.8, 6.0, 0.2, 0.3,        # tag-up return move, dugout walk, walk blends
    0.3,                       # no turning back below this share of the way
] + SWING_R + SWING_L

BASES = {0: (0.0, 0.0, 0.0), 1: (19.1, 0.0, 19.4), 2: (0.0, 0.0, 38.5), 3: (-19.1, 0.0, 19.4)}

# Each section runs from a base to the next: a straight stretch along the line, then a Bezier whose
# control point lies to the right of the line (outside the diamond), so the runner swings out and
# takes the next base in a curve. Control point: (angle min, max) in degrees (negative to the
# right), (distance min, max) in metres from the section start; the runner's curve ratio blends
# between them, and at the ratios the ratings give (0.4 to 0.7) the outfield swing is 3 to 5 m.
# Straight stretch: (angle min, max), (length min, max). The run home from third needs no turn at
# the plate.
BOUNDS = {
    0: ((-20, -20), (6, 24), (0, 0), (2, 4)),      # infield
    1: ((-22, -22), (7, 28), (0, 0), (2, 4)),      # infield to outfield
    2: ((-25, -25), (8, 32), (0, 0), (2, 4)),      # outfield: wide turns for extra bases
}
HOME_BOUNDS = ((0, 0), (10, 10), (0, 0), (0, 0))


def run_path_rows():
    rows = []
    for kind, bounds in BOUNDS.items():
        for std_base in range(4):
            for start in range(std_base, 4):
                end = (start + 1) % 4
                curve_angle, curve_dist, linear_angle, linear_dist = bounds if end != 0 else HOME_BOUNDS
                rows.append((kind, std_base, start, *BASES[start], *BASES[end],
                             curve_angle[0], curve_dist[0], linear_angle[0], linear_dist[0],
                             curve_angle[1], curve_dist[1], linear_angle[1], linear_dist[1]))
    return rows


def cell(value):
    return f"{value:g}" if isinstance(value, float) else str(value)


def write(name, rows):
    (OUT / f"{name}.txt").write_text("".join(",".join(cell(v) for v in row) + "\n" for row in rows))


def main():
    assert len(DEFAULT_RUNNER) == 23 and len(ADD_RUNNER) == 33 and len(RUNNER_MOTION) == 65
    write("DefaultRunner", [(v,) for v in DEFAULT_RUNNER])
    write("AddRunner", [(v,) for v in ADD_RUNNER])
    write("DefaultPitcher", [(v,) for v in DEFAULT_PITCHER])
    write("RunnerMotionConstTBL", [RUNNER_MOTION])
    write("RunPathTBL", run_path_rows())


if __name__ == "__main__":
    main()
