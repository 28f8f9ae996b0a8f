#!/usr/bin/env python3
"""Generates the pitch definitions and their pitch paths:

    content/TBL/KQ/PlayerDefinePitch.txt     one row per pitch
    content/TBL/Machanism/BallData_zero.txt  one path per pitch, same ids

Every pitch kind exists for both hands and the three arm motions; the id is
hand * 1000 + motion * 100 + kind (1101 is a right-handed overhand four-seam).

A path is authored in the ball's aiming frame: it leaves the hand at (0, 0.8, 0)
and meets the aim line again at the plate, local z = the aim line's length,
so that the ball manager's two-pass placement puts its start in the hand and
its plate crossing on the target. Local x is world -x (the frame looks from
the mound toward home). Between the two, the ball strays from the aim line
as a constant acceleration makes it do: gravity plus the spin's break, the
deviation from the chord being -B u (1 - u) for a break B at the plate and
u = time / plate time. Control points are equally spaced in time, so the
path parameter is time over reach time; along the aim line the ball slows
by drag, s(u) = K u - (K - L) u^2.

K fits the real release-to-plate times of major-league pitches (about 0.40 s
at 100 mph and 0.46 s at 85 mph from a 60 ft 6 in rubber, release about 5 ft
in front of it): plate time = K / release speed. The breaks are league
averages of tracked pitches (horizontal break and induced vertical break, in
inches, at the least and the most movement a pitcher of that kind shows).

Run from the repository root: tools/gen_pitch_content.py
"""

import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
KQ = ROOT / "content" / "TBL" / "KQ" / "PlayerDefinePitch.txt"
BALL = ROOT / "content" / "TBL" / "Machanism" / "BallData_zero.txt"
COMMON = ROOT / "content" / "TBL" / "Machanism" / "DefaultCommon.txt"

INCH = 0.0254
G = 9.81
K = 17.68           # metres: plate time = K / release speed
BEYOND_PLATE = 2.5  # metres of path past the plate, toward the backstop
POINTS = 16
TARGET = (0.0, 0.75)  # zone centre, for the aim line's reference length

# Release point (x for a right-hander, y) of each arm motion.
MOTIONS = {1: ("Over", (-0.45, 1.85)), 2: ("Side", (-0.90, 1.35)), 3: ("Under", (-0.70, 0.65))}
HANDS = {1: "Right", 2: "Left"}

# kind: code, name, fastball, nominal km/h, speed range km/h, spin factor,
#       (arm-side break, induced vertical break) in inches at least and most movement.
KINDS = {
    1: ("4FB", "Four-seam fastball", True, 150, (130, 165), 1.00, (4, 12), (10, 19)),
    2: ("2FB", "Two-seam fastball", False, 147, (128, 160), 0.95, (11, 11), (18, 6)),
    3: ("SNK", "Sinker", False, 145, (126, 158), 0.90, (11, 8), (18, 2)),
    4: ("CUT", "Cutter", False, 142, (125, 153), 1.00, (-1, 10), (-5, 5)),
    5: ("SLD", "Slider", False, 135, (118, 148), 1.05, (-3, 4), (-9, -1)),
    6: ("CHG", "Change-up", False, 135, (115, 145), 0.75, (10, 10), (16, 4)),
    7: ("CRV", "Curveball", False, 125, (105, 138), 1.10, (-5, -6), (-11, -15)),
    8: ("FRK", "Forkball", False, 130, (112, 140), 0.45, (3, 3), (7, -3)),
    9: ("SLV", "Slurve", False, 128, (110, 140), 1.05, (-8, -1), (-15, -8)),
    10: ("K_CRV", "Knuckle curve", False, 130, (112, 142), 1.10, (-5, -7), (-10, -14)),
    11: ("S_CRV", "Slow curve", False, 110, (95, 122), 1.00, (-5, -9), (-10, -17)),
    12: ("SPL", "Splitter", False, 137, (120, 148), 0.60, (7, 6), (11, 0)),
    13: ("SCR", "Screwball", False, 125, (108, 135), 0.90, (8, -2), (13, -7)),
    14: ("CCH", "Circle change", False, 133, (115, 143), 0.75, (12, 9), (17, 3)),
}


def motion_break(motion, arm, rise):
    """Lower arm slots trade rise for run and sweep."""
    if motion == 2:
        return arm * 1.35 + (2 if arm > 0 else -2), rise * 0.6 - 1
    if motion == 3:
        return arm * 1.5 + (3 if arm > 0 else -3), rise * 0.3 - 2
    return arm, rise


def pitching_distance():
    return float(COMMON.read_text().splitlines()[2])


def aim_length(motion, distance):
    x, y = MOTIONS[motion][1]
    return math.sqrt((TARGET[0] - x) ** 2 + (TARGET[1] - y) ** 2 + distance ** 2)


def end_of_path(length):
    """u at which the ball is BEYOND_PLATE past the plate: K u - (K - L) u^2 = L + beyond."""
    a, b, c = K - length, -K, length + BEYOND_PLATE
    return (-b - math.sqrt(b * b - 4 * a * c)) / (2 * a)


def control_points(length, u_end, world_x_break, rise, nominal_kmh):
    plate_time = K / (nominal_kmh / 3.6)
    vertical = rise - G * plate_time * plate_time / 2
    points = []
    for i in range(POINTS):
        u = u_end * i / (POINTS - 1)
        sag = u * (1 - u)
        points.append((world_x_break * sag, 0.8 - vertical * sag, K * u - (K - length) * u * u))
    return points


def find_spline_point(points, t):
    """The ball manager's spline (x Catmull-Rom, y and z ratio-blended away from the end)."""
    n = len(points)
    if t >= 1:
        a, s = n - 2, 1.0
    else:
        a = int((n - 1) * t)
        s = (n - 1) * t - a
    p = points

    def tangent(p1, p2):
        return [(p1[k] - p2[k]) * 0.5 for k in range(3)]

    if a == 0:
        m0, m1 = tangent(p[1], p[0]), tangent(p[2], p[0])
    elif a < n - 2:
        m0, m1 = tangent(p[a + 1], p[a - 1]), tangent(p[a + 2], p[a])
    else:
        m0, m1 = tangent(p[a + 1], p[a - 1]), tangent(p[a + 1], p[a])
    h = [(2 * s ** 3 - 3 * s ** 2 + 1) * p[a][k] + (s ** 3 - 2 * s ** 2 + s) * m0[k]
         + (-2 * s ** 3 + 3 * s ** 2) * p[a + 1][k] + (s ** 3 - s ** 2) * m1[k] for k in range(3)]
    if a < n - 3:
        for k in (1, 2):
            d0, d1 = p[a + 1][k] - p[a][k], p[a + 2][k] - p[a + 1][k]
            h[k] = p[a][k] + s * d0 - 0.5 * s * (1 - s) * (d1 - d0)
    return h


def plate_fraction(points, length):
    lo, hi = 0.0, 1.0
    for _ in range(60):
        mid = (lo + hi) / 2
        if find_spline_point(points, mid)[2] < length:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def octant(angle):
    return 1 + int(((angle % 360) + 22.5) // 45) % 8


def definition_row(tid, hand, motion, kind, breaks):
    code, name, fast, _, _, spin, _, _ = KINDS[kind]
    (x0, y0), (x1, y1) = breaks  # screen break (catcher's view, metres) at least and most movement
    x40, y40 = x0 + (x1 - x0) * 0.4, y0 + (y1 - y0) * 0.4
    angle = math.degrees(math.atan2(x1, y1))
    size = math.hypot(x1, y1)
    moving = kind != 1
    counts = (0, 0, 0) if not moving else ((1, 1, 2) if size < 0.15 else (1, 2, 3) if size < 0.35 else (2, 3, 4))
    cells = [tid, f"{name} {HANDS[hand]}/{MOTIONS[motion][0]}", PITCH_NAME_BASE + kind, 30100 + kind, 1 if fast else 2,
             hand, motion, kind, octant(angle) if moving else 0, *counts,
             f"{x1:.3f}", f"{x40:.3f}", f"{y1:.3f}", f"{y40:.3f}", "0.8", f"{angle:.1f}",
             f"Ball_{code}", f"{(angle + 90) % 360:.1f}", f"{spin:.2f}"]
    return ",".join(str(c) for c in cells)


PITCH_NAME_BASE = 30000  # a pitch kind's name text is PITCH_NAME_BASE + its kind


def write_strings():
    """Rewrites the pitch kinds' names in the string table, keeping every other row."""
    path = KQ.parent.parent / "Machanism" / "String.txt"
    rows = {int(line.split(",", 1)[0]): line for line in path.read_text(encoding="utf-8").splitlines() if line}
    for kind, (_, name, *_) in KINDS.items():
        sid = PITCH_NAME_BASE + kind
        rows[sid] = ",".join([str(sid), name, name, "", name, name])
    path.write_text("\n".join(rows[sid] for sid in sorted(rows)) + "\n", encoding="utf-8", newline="\n")


def main():
    distance = pitching_distance()
    rows, records = [], []
    for hand in HANDS:
        mirror = 1 if hand == 1 else -1
        for motion in MOTIONS:
            length = aim_length(motion, distance)
            u_end = end_of_path(length)
            for kind, (code, name, _, kmh, speeds, _, least, most) in KINDS.items():
                tid = hand * 1000 + motion * 100 + kind
                paths, screen = [], []
                for arm, rise in (least, most):
                    arm, rise = motion_break(motion, arm, rise)
                    world_x = -arm * INCH * mirror  # a right-hander's arm side is world -x
                    screen.append((world_x, rise * INCH))
                    # Local x is world -x, and the deviation from the chord is minus the break.
                    paths.append(control_points(length, u_end, world_x, rise * INCH, kmh))
                rows.append(definition_row(tid, hand, motion, kind, screen))
                sp_min, sp_max = paths
                in_time, out_time = plate_fraction(sp_max, length), plate_fraction(sp_min, length)
                ratio = u_end * K / distance
                records.append((tid, f"{code}_{HANDS[hand]}_{MOTIONS[motion][0]}", sp_max, sp_min,
                                in_time, out_time, speeds, ratio))
    KQ.parent.mkdir(parents=True, exist_ok=True)
    KQ.write_text("\n".join(rows) + "\n")
    lines = ["1", str(len(records))]
    for tid, label, sp_max, sp_min, in_time, out_time, speeds, ratio in records:
        lines += [str(tid), label, str(POINTS)]
        for p in sp_max + sp_min:
            lines += [f"{v:.5f}" for v in p]
        lines += [f"{in_time:.5f}", f"{out_time:.5f}", str(speeds[0]), str(speeds[1]), f"{ratio:.5f}"]
    BALL.write_text("\n".join(lines) + "\n")
    write_strings()
    print(f"{len(rows)} pitches, {len(records)} paths")


if __name__ == "__main__":
    main()
