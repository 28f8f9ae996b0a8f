#!/usr/bin/env python3
"""Writes the drawn figures' limb poses beside the two role controllers:
Player/Animator/InGame/Defence/Animator_DEF_Pose and Offense/Animator_OFF_Pose. For each clip the
match plays most (the pitcher's set and throw, the catcher's crouch, the batter's stance and
swing, running, a fielder's ready, catch and throw) every piece of the figure (tools/gen_characters.py)
gets keys at fractions of the clip: where its joint chain puts it, as a rotation and a position in
the model's frame. Only the picture reads them; the clips' lengths, events and root curves stay
the controllers'. A left-handed clip (ending "_L") is the right-handed one mirrored."""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_characters as characters  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Player", "Animator", "InGame")


def qmul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by, aw * by + ay * bw + az * bx - ax * bz,
            aw * bz + az * bw + ax * by - ay * bx, aw * bw - ax * bx - ay * by - az * bz)


def axis(x, y, z, degrees):
    h = math.radians(degrees) / 2
    return (x * math.sin(h), y * math.sin(h), z * math.sin(h), math.cos(h))


def euler(e):
    """Degrees applied z, then x, then y, as the engine turns."""
    ex, ey, ez = e
    return qmul(axis(0, 1, 0, ey), qmul(axis(1, 0, 0, ex), axis(0, 0, 1, ez)))


def rotate(q, v):
    u = q[:3]
    cross = lambda a, b: (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
    t = tuple(2 * c for c in cross(u, v))
    c = cross(u, t)
    return tuple(v[i] + t[i] * q[3] + c[i] for i in range(3))


def joint_frames(pose):
    """Each joint's (rotation, translation) in the model's frame for a pose of joint angles."""
    frames = {}
    for name, (parent, pivot) in characters.JOINTS.items():
        r = euler(pose.get(name, (0, 0, 0)))
        turned = rotate(r, pivot)
        t = tuple(pivot[i] - turned[i] for i in range(3))
        if name == "hips":
            t = (t[0], t[1] - pose.get("drop", 0.0), t[2])
        if parent:
            pr, pt = frames[parent]
            moved = rotate(pr, t)
            r, t = qmul(pr, r), tuple(moved[i] + pt[i] for i in range(3))
        frames[name] = (r, t)
    return frames


def mirrored(path):
    for a, b in (("R_", "L_"), ("L_", "R_")):
        if f"/{a}" in path:
            return path.replace(f"/{a}", f"/{b}")
    return path


def keys(poses, mirror):
    """The clip's keys for every posed node; poses: [(fraction, pose)]."""
    nodes = characters.posed_nodes()
    out = {path: [] for path in nodes}
    for at, pose in poses:
        frames = joint_frames(pose)
        for path, joint in nodes.items():
            r, t = frames[joint]
            if mirror:  # the body's other side, seen in a mirror across its middle
                r, t = frames[nodes[mirrored(path)]]
                r, t = (r[0], -r[1], -r[2], r[3]), (-t[0], t[1], t[2])
            out[path].append({"at": round(at, 4), "rotation": [round(c, 3) for c in r],
                              "position": [round(c, 3) for c in t]})
    # A node at rest throughout needs no keys: without them it stands at rest.
    rest = lambda k: k["rotation"] == [0, 0, 0, 1] and k["position"] == [0, 0, 0]
    return {path: k for path, k in out.items() if not all(rest(key) for key in k)}


def lerp(a, b, f):
    """A pose between two."""
    return {k: (a.get(k, 0.0) * (1 - f) + b.get(k, 0.0) * f) if k == "drop" else
            tuple(x * (1 - f) + y * f for x, y in zip(a.get(k, (0, 0, 0)), b.get(k, (0, 0, 0))))
            for k in set(a) | set(b)}


# ---- the poses, right-handed: x right, y up, z forward; +x on a limb lifts it forward-down ----

def crouch(a, drop=None):
    """Knees bent by 2a with the feet under the hips."""
    d = 0.92 * (1 - math.cos(math.radians(a))) if drop is None else drop
    return {"drop": d, "l_thigh": (-a, 0, 0), "r_thigh": (-a, 0, 0), "l_shin": (2 * a, 0, 0),
            "r_shin": (2 * a, 0, 0)}


SET = {"r_arm": (-35, 0, 15), "r_fore": (-75, 0, 0), "l_arm": (-35, 0, -15), "l_fore": (-75, 0, 0),
       "chest": (5, 0, 0)}
LEG_UP = {**SET, "l_thigh": (-85, 0, 0), "l_shin": (80, 0, 0), "chest": (-5, 25, 0), "r_shin": (10, 0, 0)}
COCKED = {"chest": (-5, 45, 0), "r_arm": (150, 0, 35), "r_fore": (-70, 0, 0), "l_arm": (-80, 0, -25),
          "l_fore": (-20, 0, 0), "l_thigh": (-55, 0, 0), "l_shin": (40, 0, 0), "r_thigh": (20, 0, 0),
          "r_shin": (25, 0, 0), "drop": 0.08}
RELEASE = {"chest": (30, -20, 0), "r_arm": (-150, 0, 20), "r_fore": (-20, 0, 0), "l_arm": (-20, 0, -30),
           "l_fore": (-60, 0, 0), "l_thigh": (-45, 0, 0), "l_shin": (30, 0, 0), "r_thigh": (30, 0, 0),
           "r_shin": (60, 0, 0), "drop": 0.1}
FOLLOW = {"chest": (45, -35, 0), "r_arm": (-50, 0, -30), "r_fore": (-30, 0, 0), "l_arm": (10, 0, -20),
          "l_fore": (-70, 0, 0), "l_thigh": (-35, 0, 0), "l_shin": (35, 0, 0), "r_thigh": (-10, 0, 0),
          "r_shin": (80, 0, 0), "drop": 0.12}

# The batter faces the plate, the pitcher on his left: the bat up behind his right shoulder.
STANCE = {**crouch(18), "chest": (12, 10, 0), "r_arm": (-35, 0, 35), "r_fore": (-115, 0, 0),
          "r_hand": (-75, 0, 0), "l_arm": (-70, 45, 0), "l_fore": (-55, 0, 0), "head": (0, -70, 0)}
LOAD = {**STANCE, "chest": (12, 25, 0), "l_thigh": (-40, 0, 0), "l_shin": (45, 0, 0)}
CONTACT = {**crouch(15), "chest": (15, -45, 0), "r_arm": (-80, 0, 10), "r_fore": (-20, 0, 0),
           "r_hand": (0, -60, 0), "l_arm": (-85, 0, -10), "l_fore": (-10, 0, 0), "head": (0, -20, 0)}
WRAP = {**crouch(10), "chest": (10, -95, 0), "r_arm": (-100, 0, -20), "r_fore": (-60, 0, 0),
        "r_hand": (-40, -80, 0), "l_arm": (-120, 0, -40), "l_fore": (-70, 0, 0), "head": (0, 30, 0)}

STRIDE = {"l_thigh": (-45, 0, 0), "l_shin": (40, 0, 0), "r_thigh": (35, 0, 0), "r_shin": (70, 0, 0),
          "l_arm": (55, 0, -10), "r_arm": (-55, 0, 10), "l_fore": (-60, 0, 0), "r_fore": (-80, 0, 0),
          "chest": (15, 0, 0), "drop": 0.06}
STRIDE_BACK = {"l_thigh": (35, 0, 0), "l_shin": (70, 0, 0), "r_thigh": (-45, 0, 0), "r_shin": (40, 0, 0),
               "l_arm": (-55, 0, -10), "r_arm": (55, 0, 10), "l_fore": (-80, 0, 0), "r_fore": (-60, 0, 0),
               "chest": (15, 0, 0), "drop": 0.06}

READY = {**crouch(32), "chest": (35, 0, 0), "l_arm": (-40, 0, -10), "r_arm": (-40, 0, 10),
         "l_fore": (-30, 0, 0), "r_fore": (-30, 0, 0), "head": (-25, 0, 0)}
CATCHER = {**crouch(62, drop=0.5), "chest": (25, 0, 0), "l_arm": (-70, 0, -10), "l_fore": (-30, 0, 0),
           "r_arm": (-10, 0, 20), "r_fore": (-40, 0, 0), "head": (-20, 0, 0)}
REACH_LOW = {**crouch(45), "chest": (60, 0, 0), "l_arm": (-70, 0, 0), "r_arm": (-60, 0, 0),
             "l_fore": (-10, 0, 0), "r_fore": (-20, 0, 0), "head": (-40, 0, 0)}
REACH_HIGH = {"l_arm": (-165, 0, -10), "l_fore": (-10, 0, 0), "r_arm": (-150, 0, 10), "r_fore": (-30, 0, 0),
              "chest": (-10, 0, 0), "head": (20, 0, 0)}
GLOVE_CHEST = {"l_arm": (-45, 0, -5), "l_fore": (-80, 0, 0), "r_arm": (-45, 0, 5), "r_fore": (-80, 0, 0)}


def throw(cocked_at=0.45):
    """A fielder's throw: cocked, released at the root step's end, followed through."""
    return [(0.0, GLOVE_CHEST), (cocked_at, {**COCKED, "drop": 0.04}), (0.75, {**RELEASE, "drop": 0.05}),
            (1.0, {**FOLLOW, "drop": 0.06})]


def swing(length):
    """Contact 0.15 s in, as every swing's clip has it."""
    c = 0.15 / length
    return [(0.0, STANCE), (c * 0.5, LOAD), (c, CONTACT), (min(0.9, c + 0.25 / length), WRAP), (1.0, WRAP)]


def held(pose, breath=0.02):
    return [(0.0, pose), (0.5, {**pose, "drop": pose.get("drop", 0.0) + breath}), (1.0, pose)]


def run():
    return [(0.0, STRIDE), (0.25, lerp(STRIDE, STRIDE_BACK, 0.5)), (0.5, STRIDE_BACK),
            (0.75, lerp(STRIDE_BACK, STRIDE, 0.5)), (1.0, STRIDE)]


def pitch(length):
    """From the set to the release at the clip's end."""
    return [(0.0, SET), (0.45, LEG_UP), (0.8, COCKED), (1.0, RELEASE)]


def clip_poses(name, length):
    """The keys of a right-handed clip by its name; None for a clip left at rest."""
    if name in ("P_wait_set", "P_wait_sign", "P_hold_1b", "P_hold_2b"):
        return held(SET)
    if name in ("P_throw_1", "P_throw_2", "P_homerun_derby_throw"):
        return pitch(length)
    if name in ("P_throw_end", "P_homerun_derby_throw_end"):
        return [(0.0, RELEASE), (0.35, FOLLOW), (1.0, READY)]
    if name in ("P_throw_end_cut", "P_defence_ready"):
        return held(READY)
    if name.startswith("HD_wait") or name.startswith("HD_catch_ready") or name.startswith("HD_defense_ready") \
            or name == "HD_sign":
        return held(CATCHER)
    if name.startswith("HD_catch_"):
        return [(0.0, CATCHER), (0.4, {**CATCHER, "l_arm": (-90, 0, -5)}), (1.0, CATCHER)]
    if name.startswith("HD_STRIKEOUT_THROW") and name.endswith("_AC"):
        return [(0.0, {**CATCHER, "drop": 0.3}), (0.5, {**COCKED, "drop": 0.1}), (1.0, RELEASE)]
    if name.startswith("HD_return"):
        return [(0.0, CATCHER), (0.5, {**CATCHER, "r_arm": (-120, 0, 20), "r_fore": (-60, 0, 0)}), (1.0, CATCHER)]
    if name in ("B_wait", "B_ready"):
        return held(STANCE)
    if "_swing" in name or name in ("swing", "foul"):
        return swing(length)
    if name.startswith("cancel"):
        return [(0.0, STANCE), (0.4, LOAD), (1.0, STANCE)]
    if name in ("R_run", "D_run", "D_run_back", "HD_defence_run") or name.startswith("E_hr_"):
        return run()
    if name in ("D_walk", "D_walk_dugout"):
        return [(f, lerp({}, p, 0.5)) for f, p in run()]
    if name.startswith("R_lead") or name.startswith("ready_") or name == "half_way" or name == "E_r_steal_set":
        return held({**crouch(25), "chest": (30, 0, 0), "l_arm": (-20, 0, -20), "r_arm": (-20, 0, 20)})
    if name.startswith(("Infielder_Defense_Wait", "Outfielder_Defense_Wait", "INFIELDER_READY",
                        "OUTFIELDER_READY", "READY_", "1B_BaseDefense_Wait", "LINEDRIVE_WAIT",
                        "D_situation_wait", "D_wait_for_throw", "D_rounding_ready")):
        return held(READY)
    if name.startswith("D_Throw") or name.startswith("D_Rounding"):
        return throw()
    if name.startswith(("D_Fly", "D_Catch_High", "D_Tough_Height", "D_Fence_Jump", "D_LineDrive_Jump")):
        return [(0.0, READY), (0.45, REACH_HIGH), (0.7, GLOVE_CHEST), (1.0, GLOVE_CHEST)]
    if name.startswith(("D_Ground", "D_Easy_Ground", "D_Tough_Ground", "D_LostBall", "D_Catch_Low",
                        "D_Dive", "D_Slide_Catch")):
        return [(0.0, READY), (0.5, REACH_LOW), (0.75, lerp(REACH_LOW, GLOVE_CHEST, 0.5)), (1.0, GLOVE_CHEST)]
    if name.startswith(("D_Catch", "D_Easy", "D_Waist", "D_Height", "D_Tough_Waist", "D_LineDrive",
                        "D_Tag", "D_catch_end")):
        return [(0.0, READY), (0.5, {**READY, **GLOVE_CHEST, "l_arm": (-80, 0, -5)}), (1.0, GLOVE_CHEST)]
    if name in ("D_stand", "D_situation_clap", "D_call_play"):
        return held(lerp({}, READY, 0.4))
    if name == "D_hold_ball":
        return held(GLOVE_CHEST)
    return None


def library(controller):
    with open(os.path.join(ROOT, controller + ".json")) as f:
        clips = json.load(f)["clips"]
    posed = {}
    for clip in clips:
        name = clip["name"]
        mirror = name.endswith("_L") or name.startswith("P_L_")
        base = name[:-2] if name.endswith("_L") else name.replace("P_L_", "P_", 1)
        poses = clip_poses(base, clip["length"])
        if poses:
            posed[name] = keys(poses, mirror)
    return {"nodes": sorted(characters.posed_nodes()), "clips": posed}


def main():
    for controller in ("Defence/Animator_DEF", "Offense/Animator_OFF"):
        with open(os.path.join(ROOT, controller + "_Pose.json"), "w") as f:
            json.dump(library(controller), f, separators=(",", ":"))
            f.write("\n")


if __name__ == "__main__":
    main()
