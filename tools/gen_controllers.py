#!/usr/bin/env python3
"""Writes the two in-game role controllers under content/Player/Animator/InGame:
Defence/Animator_DEF (pitcher, catcher, infielders, outfielders) and Offense/Animator_OFF
(batter and runners): every state path and parameter the simulation names, the transitions on
those parameters, the state behaviours with their field values, and the clips with their root
motion.

Timing is a real game's:
- pitcher: from the first move of the delivery to the release 1.45 s from the windup (P_throw_2)
  and 1.0 s from the stretch (P_throw_1); a quick slide step is the stretch at PitchMotionSpeed
  1.25 (0.8 s). The release is the entry of the pitch-end state, so a stretch pitch at 145 km/h
  (0.42 s of flight) reaches the catcher about 1.4 s after the first move.
- catcher: each catch motion takes the ball at the time the catch-motion grid gives (17 frames at
  60 per second for the zone, up to 51 frames for a ball in the dirt); a strikeout throw goes from
  the transfer to the release in 0.7 s.
- batter: every swing reaches the contact point 0.15 s after it starts.
- fielders: a catch clip lasts its row's motion time (to the catch) plus its delay (to the
  throw-ready), a throw clip its row's motion time, a throw catch and a tag their rows' times, all
  read from the motion tables of tools/gen_defense_motions.py.
- runners: a first lead step of 1 s from the base to the lead distance, a second step of 0.95 m
  in 1 s, a dig-in 3 s into a held lead, end motions at the bases of 1 to 1.6 s.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_defense_motions as motions  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Player", "Animator", "InGame")

T, B, I, F = "Trigger", "Bool", "Int", "Float"

DEFENCE_PARAMETERS = [
    ("PitcherWait", T), ("bPitcherThrow", B), ("bPitcherHold", B), ("bHit", B), ("nPitcherThrowType", I),
    ("bCatcherCatch", B), ("bCatcherCatchEnd", B), ("CatcherCatchType", I), ("CatcherCatchDetailType", I),
    ("tSituationP", T), ("tSituationC", T), ("tSituationD", T), ("SituationType", I), ("SituationDetailType", I),
    ("bHomerunDerbyMode", B), ("LeftHand", B), ("Infielder", B), ("Idle", T), ("fSpeed", F), ("PRewind", B),
    ("RunWatchFront", B),
    # the catcher's catch of the pitch
    ("CatcherCatchReadyTrigger", T), ("CatcherCatchTrigger", T), ("CatcherCatchReadyX", F),
    ("CatcherCatchReadyY", F), ("CatcherCatchX", F), ("CatcherCatchY", F), ("CatcherFramingX", F),
    ("CatcherFramingY", F), ("CatcherCatchEndMotionSpeed", F), ("PitchMotionSpeed", F),
    ("LineDriveMotionSpeed", F),
    # the fielders' acts
    ("HitCatch", T), ("HitCatchType", I), ("HitCatchToEndMotion", B), ("CatchEnd", T), ("CatchEndType", I),
    ("CatchWait", T), ("DefenseReady", T), ("DefenseReadyType", I), ("Run", T), ("RunType", I), ("RunStop", T),
    ("RunStopType", I), ("CallPlay", T), ("CallPlayType", I), ("Throw", T), ("ThrowType", I),
    ("WaitForThrow", T), ("ThrowCatch", T), ("ThrowCatchType", I), ("ThrowCatchToEndMotion", B),
    ("TagReady", T), ("TagAction", T), ("TagType", I), ("TagEndAct", I), ("TagNeed", B), ("BaseStep", T),
    ("BaseStepType", I), ("RoundingReady", T), ("GoDugOut", T), ("GoDugOutType", I), ("StandUp", T),
    ("StartWalk", T), ("StopWalk", T), ("Turn", T), ("TurnAngle", F), ("WalkSeq", T), ("InputDirection", F),
    ("InputMagnitude", F), ("IsCatchStop", B),
]
OFFENCE_PARAMETERS = [
    ("tCurrBatter", T), ("tRun", T), ("tEvent", T), ("bLeft", B), ("bOut", B), ("nEventType", I),
    ("nEventDetailType", I), ("tRunnerArrive", T), ("bBunt", B), ("bReady", B), ("bHit", B), ("nHitStep", I),
    ("nStrikeZone", I), ("nSwing", I), ("nBatterValue", I), ("fHitBlendX", F), ("fHitBlendY", F),
    ("fSwingSpeed", F), ("tRunnerEvent", T), ("bLead", B), ("fAccelBlend", F), ("fDirectionBlend", F),
    ("nRunStep", I), ("nRunnerValue", I), ("nRunnerEventValue", I), ("nEndType", I), ("LeadType", I),
    ("tLead", T),
]
DEFAULTS = {"nStrikeZone": 5, "fSpeed": 1.0, "fSwingSpeed": 1.0, "PitchMotionSpeed": 1.0,
            "CatcherCatchEndMotionSpeed": 1.0, "LineDriveMotionSpeed": 1.0}


# ---- the description: states, machines, transitions, behaviours ----

def cond(text):
    """"p" (true or set), "!p" (false), "p == 3", "p != 3", "p > 3", "p < 3"."""
    text = text.strip()
    if text.startswith("!"):
        return {"parameter": text[1:], "mode": "IfNot"}
    for op, mode in (("==", "Equals"), ("!=", "NotEqual"), (">", "Greater"), ("<", "Less")):
        if op in text:
            name, value = (s.strip() for s in text.split(op))
            return {"parameter": name, "mode": mode, "threshold": float(value)}
    return {"parameter": text}


def go(to, *conditions, exit_time=None, duration=0.0):
    t = {"to": to, "conditions": [cond(c) for c in conditions], "duration": duration}
    if exit_time is not None:
        t["exitTime"] = exit_time
    return t


def then(to, duration=0.1):
    """At the end of the clip."""
    return go(to, exit_time=1.0, duration=duration)


def bh(kind, **fields):
    return dict(type=kind, **fields)


def st(name, length, loop=False, clip=None, root=None, speed=None, behaviours=(), transitions=()):
    """A state; root: [(time, (x, y, z), turn)] keys of the clip's root in the character's frame."""
    return {"kind": "state", "name": name, "clip": clip or name, "length": length, "loop": loop,
            "root": root, "speed": speed, "behaviours": list(behaviours), "transitions": list(transitions)}


def mc(name, children, default=None, behaviours=(), entry=()):
    return {"kind": "machine", "name": name, "children": children, "default": default,
            "behaviours": list(behaviours), "entry": list(entry)}


def step(length, distance, at=None, side=0.0, turn=0.0):
    """A root curve moving `distance` forward (and `side` right) by `at` (default: the clip's end)."""
    at = length if at is None else at
    keys = [(0.0, (0.0, 0.0, 0.0), 0.0), (at, (side, 0.0, distance), turn)]
    if at < length:
        keys.append((length, (side, 0.0, distance), turn))
    return keys


# ---- the pitcher ----

WINDUP_TO_RELEASE = 1.45
STRETCH_TO_RELEASE = 1.0
SPEED_PITCH = "PitchMotionSpeed"

PITCHER = mc("PITCHER", [
    mc("P_WAIT", [
        st("P_wait", 1.6, True, clip="P_wait_set", transitions=[
            go("DEFENDER.PITCHER.P_HOLD", "bPitcherHold", duration=0.1),
            go("DEFENDER.PITCHER.P_THROW", "bPitcherThrow")]),
        st("P_wait_sign", 2.0, True, transitions=[go("DEFENDER.PITCHER.P_THROW", "bPitcherThrow")]),
    ], behaviours=[bh("PlayerPitcherStateWait")]),
    mc("P_THROW", [
        # Delivery to the release; the release is the entry of the pitch-end state.
        st("P_throw_1", STRETCH_TO_RELEASE, speed=SPEED_PITCH, root=step(STRETCH_TO_RELEASE, 0.6),
           transitions=[go("P_throw_end_cut", "bHit", exit_time=1.0), go("P_throw_end", exit_time=1.0)]),
        st("P_throw_2", WINDUP_TO_RELEASE, speed=SPEED_PITCH, root=step(WINDUP_TO_RELEASE, 0.6),
           transitions=[go("P_throw_end_cut", "bHit", exit_time=1.0), go("P_throw_end", exit_time=1.0)]),
        st("P_homerun_derby_throw", 1.2, root=step(1.2, 0.5),
           transitions=[go("P_homerun_derby_throw_end", exit_time=1.0)]),
        st("P_L_homerun_derby_throw", 1.2, root=step(1.2, 0.5),
           transitions=[go("P_L_homerun_derby_throw_end", exit_time=1.0)]),
        # The follow-through: slowed by the defence when the pitcher must field a liner.
        st("P_throw_end", 1.0, speed=SPEED_PITCH, root=step(1.0, 0.5, at=0.4),
           transitions=[go("DEFENDER.PITCHER.P_DEFENCE", "bHit", exit_time=1.0, duration=0.1),
                        then("DEFENDER.PITCHER.P_RETURN")]),
        # A follow-through cut short: the ball is already in play.
        st("P_throw_end_cut", 0.5, speed=SPEED_PITCH, root=step(0.5, 0.3),
           transitions=[then("DEFENDER.PITCHER.P_DEFENCE")]),
        st("P_homerun_derby_throw_end", 1.0, transitions=[then("DEFENDER.PITCHER.P_WAIT")]),
        st("P_L_homerun_derby_throw_end", 1.0, transitions=[then("DEFENDER.PITCHER.P_WAIT")]),
    ], behaviours=[bh("PlayerPitcherStateThrow")], entry=[
        go("P_L_homerun_derby_throw", "bHomerunDerbyMode", "LeftHand"),
        go("P_homerun_derby_throw", "bHomerunDerbyMode"),
        go("P_throw_2", "nPitcherThrowType == 2"),
    ], default="P_throw_1"),
    mc("P_HOLD", [
        st("P_hold_1b", 1.1, root=step(1.1, 0.3, at=0.5, turn=-90.0),
           transitions=[then("DEFENDER.PITCHER.P_DEFENCE")]),
        st("P_hold_2b", 1.4, root=step(1.4, 0.3, at=0.7, turn=180.0),
           transitions=[then("DEFENDER.PITCHER.P_DEFENCE")]),
    ], behaviours=[bh("PlayerPitcherStateHold")]),
    mc("P_RETURN", [
        # Back to the rubber for the catcher's return throw: as far as the delivery and its
        # follow-through carried him, or he would pitch from ever closer to the plate.
        st("P_return_catch", 1.6, root=step(1.6, -1.1), behaviours=[bh("PlayerDefenderFeetCalibrate")],
           transitions=[then("DEFENDER.PITCHER.P_WAIT", 0.2)]),
    ], behaviours=[bh("PlayerPitcherStateReturn")]),
    mc("P_DEFENCE", [
        st("P_defence_ready", 0.8, True, behaviours=[bh("PlayerDefenderFeetCalibrate", DurationTime=0.2)]),
        st("P_cover_1b", 1.6),
    ], behaviours=[bh("PlayerPitcherStateDefense")]),
    mc("P_SITUATION", [
        st("P_situation_so", 1.8, transitions=[then("DEFENDER.PITCHER.P_WAIT", 0.2)]),
        st("P_situation_hr", 2.2, transitions=[then("DEFENDER.PITCHER.P_WAIT", 0.2)]),
    ], behaviours=[bh("PlayerPitcherStateSituation")], entry=[go("P_situation_hr", "SituationType == 2")]),
])

# ---- the catcher ----

# Frames (60 a second) from the start of a catch motion to the ball in the mitt, by motion 1 to 17.
CATCH_FRAMES = {m: 17 for m in range(1, 10)}
CATCH_FRAMES.update({10: 30, 11: 31, 12: 34, 13: 36, 14: 36, 15: 48, 16: 51, 17: 47})
# After the catch: the framing and the settle before the throw back.
CATCH_SETTLE = 1.4
TRANSFER_TO_RELEASE = 0.7


def catcher_return(motion):
    return "HD_return_1" if motion <= 14 else f"HD_return_{motion}"


CATCHER = mc("CATCHER", [
    mc("C_WAIT", [st("HD_wait", 1.6, True), st("HD_sign", 1.2)], behaviours=[bh("PlayerCatcherStateWait")]),
    mc("C_CATCH", [
        st("HD_catch_ready", 0.6, True, transitions=[
            go(f"HD_catch_{m}", "CatcherCatchTrigger", f"CatcherCatchDetailType == {m}") for m in CATCH_FRAMES
        ] + [go("HD_catch_5", "CatcherCatchTrigger")]),
    ] + [
        st(f"HD_catch_{m}", frames / 60.0 + CATCH_SETTLE, speed="CatcherCatchEndMotionSpeed",
           transitions=[then(f"DEFENDER.CATCHER.C_RETURN.{catcher_return(m)}")])
        for m, frames in CATCH_FRAMES.items()
    ], behaviours=[bh("PlayerCatcherStateCatch")]),
    mc("C_RETURN", [
        st(name, 1.2, transitions=[then("DEFENDER.CATCHER.C_WAIT", 0.2)])
        for name in ("HD_return_1", "HD_return_15", "HD_return_16", "HD_return_17")
    ] + [
        # Around the infield after a strikeout: up and out of the crouch to the release, then
        # the follow-through, whose start is the release.
        st(f"HD_STRIKEOUT_THROW_{n}_AC", TRANSFER_TO_RELEASE, root=step(TRANSFER_TO_RELEASE, 0.4, turn=turn),
           transitions=[go(f"HD_STRIKEOUT_THROW_{n}_END", exit_time=1.0)])
        for n, turn in ((1, 45.0), (2, 0.0), (3, -45.0))
    ] + [
        st(f"HD_STRIKEOUT_THROW_{n}_END", 1.0, root=step(1.0, 0.3, at=0.3),
           transitions=[then("DEFENDER.CATCHER.C_WAIT", 0.2)])
        for n in (1, 2, 3)
    ], behaviours=[bh("PlayerCatcherStateReturn")]),
    mc("C_DEFENCE", [st("HD_defence_run", 0.7, True)], behaviours=[bh("PlayerCatcherDefense")]),
    mc("C_DEFENSE", [st("HD_defense_ready_1", 0.8, True)]),
    mc("C_SITUATION", [
        # SituationType 1: the strikeout, SituationDetailType the base the ball goes to first (1
        # first base, 2 the pitcher, 3 third base).
        mc("C_SO", [
            st(f"C_SO_{n}", 0.3, transitions=[go(f"DEFENDER.CATCHER.C_RETURN.HD_STRIKEOUT_THROW_{n}_AC",
                                                 exit_time=1.0)])
            for n in (1, 2, 3)
        ], default="C_SO_2", behaviours=[bh("PlayerCatcherSituationSO")],
            entry=[go("C_SO_1", "SituationDetailType == 1"), go("C_SO_3", "SituationDetailType == 3")]),
        st("C_HR", 2.0, transitions=[then("DEFENDER.CATCHER.C_WAIT", 0.2)]),
    ], default="C_HR", entry=[go("C_SO", "SituationType == 1")]),
])

# ---- the fielders ----

READY_TYPES = {21: "INFIELDER_READY1", 22: "INFIELDER_READY2", 23: "OUTFIELDER_READY1",
               100: "1B_BaseDefense_Wait", 101: "1B_Move_Run_Defense_Wait_start", 201: "LINEDRIVE_WAIT",
               2001: "READY_2001", 2002: "READY_2002", 2011: "READY_2011", 2012: "READY_2012"}
RUN_TYPES = [10, 20, 30, 31, 32, 33, 40, 130, 131, 132, 133, 134, 200, 201, 202, 203, 204]
BACK_RUNS = {30, 134, 204}
RUN_STOP_TYPES = [0, 1, 2, 11, 12, 101, 102, 103, 104] + list(range(1001, 1009)) + list(range(1101, 1109))
GO_DUGOUT_TYPES = range(0, 6)
STAND = "DEFENDER.DEFENSE.MOVE.D_stand"
WAIT_INFIELD = "DEFENDER.DEFENSE.READY.Infielder_Defense_Wait1"
WAIT_OUTFIELD = "DEFENDER.DEFENSE.READY.Outfielder_Defense_Wait1"
HOLD_BALL = "DEFENDER.DEFENSE.MOVE.D_hold_ball"

DIVES = {7001, 7002, 7004, 7005}
OUTFIELD_CATCHES = {3011, 3211, 4001, 4002, 4003, 9001, 9002}
FLY_CATCHES = {4001, 4002, 4003, 4004, 3201, 3211, 6201, 6202, 6203, 9001}
MOUND_CATCHES = {3004}


def hit_catch_states():
    states = []
    for row in motions.HIT_CATCH:
        mid, name, motion_s, delay_s, end_s = row[0], row[1], row[2], row[3], row[4]
        length = round(motion_s + delay_s, 3)
        behaviours = [bh("PlayerDefenderStateAttachBall2Hand", AttachTime=round(motion_s + delay_s * 0.5, 3))]
        root = None
        if mid in DIVES:
            behaviours.append(bh("PlayerDefenderStateLockRotation"))
        elif mid == 7003:
            root = step(length, 1.5, at=motion_s)
            behaviours.append(bh("PlayerDefenderStateLockRotation_Move"))
        elif mid == 6202:
            behaviours.append(bh("PlayerDefenderStateRotateOnExit", Angle=180.0, ifLockMove=True))
        elif mid == 9002:
            root = step(length, 0.5, at=motion_s, turn=150.0)
            behaviours.append(bh("PlayerDefenderStateRotationAndMove"))
        if mid in OUTFIELD_CATCHES:
            behaviours.append(bh("PlayerDefenderRoundingStartTime", Time=round(delay_s, 3), isOnlyOutfielder=True))
        if mid in MOUND_CATCHES:
            behaviours.append(bh("PlayerDefenderFeetCalibrate", DurationTime=0.2))
        states.append(st(f"catch_{mid}", length, clip=f"D_{name}", root=root, behaviours=behaviours,
                         speed="LineDriveMotionSpeed" if 8001 <= mid <= 8004 else None,
                         transitions=[go(f"catch_end_{mid}", "HitCatchToEndMotion", exit_time=1.0, duration=0.1),
                                      then(HOLD_BALL)]))
        end_behaviours = [bh("PlayerDefenderSetIdle", TargetRate=1.0)]
        if mid in FLY_CATCHES:
            end_behaviours.append(bh("PlayerDefenderSetGoDugOutType", Type=1, Time=round(end_s, 3)))
        states.append(st(f"catch_end_{mid}", end_s, clip=f"D_{name}_end", behaviours=end_behaviours))
    return states


def throw_states():
    states = []
    for row in motions.THROW:
        mid, name, motion_s, release_s, rotate_kind = row[0], row[1], row[2], row[3], row[5]
        behaviours = [bh("PlayerDefenderStateAttachBall2Hand", AttachTime=round(min(0.1, release_s * 0.5), 3))]
        if rotate_kind == 2:  # a turning throw: the body comes round to the target by the release
            behaviours.append(bh("PlayerDefenderBodyCalibrate", CalibrationAngle=30.0, StartTime=0.0,
                                 EndTime=round(release_s / motion_s, 3)))
        states.append(st(f"throw_{mid}", motion_s, clip=f"D_{name}", root=step(motion_s, 0.6, at=release_s),
                         behaviours=behaviours, transitions=[then(STAND)]))
    return states


def throw_catch_states():
    states = []
    for row in motions.THROW_CATCH:
        mid, name, motion_s, delay_s = row[0], row[1], row[2], row[3]
        behaviours = [bh("PlayerDefenderStateAttachBall2Hand", AttachTime=round(motion_s, 3))]
        if mid == 5:  # the pivot at second turns the fielder to first
            behaviours.append(bh("PlayerDefenderStateRotate", Angle=-90.0))
        states.append(st(f"throw_catch_{mid}", round(motion_s + delay_s, 3), clip=f"D_{name}",
                         behaviours=behaviours,
                         transitions=[go(STAND, "ThrowCatchToEndMotion", exit_time=1.0, duration=0.1),
                                      then(HOLD_BALL)]))
    return states


def tag_states():
    states = [st(f"tag_ready_{row[0]}", row[2], clip=f"D_{row[1]}_ready", transitions=[then(HOLD_BALL)])
              for row in motions.TAG]
    states.append(st("tag_action", 0.7, clip="D_Tag_action", transitions=[then(HOLD_BALL)]))
    return states


DEFENSE = mc("DEFENSE", [
    mc("READY", [
        st("Infielder_Defense_Wait1", 2.0, True), st("Outfielder_Defense_Wait1", 2.0, True),
    ] + [st(name, 0.9 if "READY" in name else 1.0, loop=name in ("1B_BaseDefense_Wait", "LINEDRIVE_WAIT"),
            transitions=[] if name in ("1B_BaseDefense_Wait", "LINEDRIVE_WAIT") else [then(STAND)])
         for name in READY_TYPES.values()]),
    mc("MOVE", [
        st("D_stand", 1.5, True), st("D_hold_ball", 1.2, True), st("D_wait_for_throw", 0.6, True),
        st("D_rounding_ready", 0.5, True), st("D_stand_up", 1.0, transitions=[then(STAND)]),
        st("D_walk", 1.1, True), st("D_walk_stop", 0.5, transitions=[then(STAND)]),
        st("D_turn_left", 0.5, transitions=[then(STAND)]), st("D_turn_right", 0.5, transitions=[then(STAND)]),
    ]),
    mc("RUN", [
        st(f"run_{t}", 0.72, True, clip="D_run_back" if t in BACK_RUNS else "D_run",
           behaviours=[bh("PlayerDefenderStateRunWatchBack")] if t in BACK_RUNS else [])
        for t in RUN_TYPES
    ] + [
        st(f"stop_{t}", 0.5, clip="D_run_stop", root=step(0.5, 0.3, at=0.3),
           behaviours=[bh("PlayerDefenderSetIdle", PosChange=True, TargetRate=1.0)])
        for t in RUN_STOP_TYPES
    ] + [st(f"base_step_{t}", 0.6, clip="D_base_step", transitions=[then(STAND)]) for t in (1, 2, 3)]
      + [st(f"dugout_{t}", 1.1, True, clip="D_walk_dugout") for t in GO_DUGOUT_TYPES]),
    mc("HIT_CATCH", hit_catch_states()),
    mc("CATCH_END", [st(f"catch_end_type_{t}", 0.8, clip="D_catch_end",
                        behaviours=[bh("PlayerDefenderSetIdle", TargetRate=1.0)]) for t in (0, 1, 2)]),
    mc("CALL_PLAY", [st(f"call_play_{t}", 1.0, clip="D_call_play",
                        behaviours=[bh("PlayerDefenderSetIdle", TargetRate=1.0)]) for t in range(4)]),
    mc("THROW", throw_states()),
    mc("THROW_CATCH", throw_catch_states()),
    mc("TAG", tag_states()),
])


def by_value(trigger, values, path, fallback, parameter):
    return [go(f"{path}{v}", trigger, f"{parameter} == {v}") for v in values] + [go(fallback, trigger)]


DEFENCE_ANY_STATE = (
    [go("DEFENDER.PITCHER.P_WAIT", "PitcherWait", duration=0.15),
     go("DEFENDER.PITCHER.P_SITUATION", "tSituationP", duration=0.15),
     go("DEFENDER.CATCHER.C_SITUATION", "tSituationC", duration=0.15),
     go("DEFENDER.SITUATION", "tSituationD", duration=0.15),
     go("DEFENDER.CATCHER.C_CATCH", "CatcherCatchReadyTrigger", duration=0.1),
     go(WAIT_INFIELD, "Idle", "Infielder", duration=0.2), go(WAIT_OUTFIELD, "Idle", duration=0.2),
     go("DEFENDER.CATCHER.C_DEFENSE.HD_defense_ready_1", "DefenseReady", "DefenseReadyType == 11", duration=0.1)]
    + [go(f"DEFENDER.DEFENSE.READY.{name}", "DefenseReady", f"DefenseReadyType == {t}", duration=0.1)
       for t, name in READY_TYPES.items()]
    + [go("DEFENDER.DEFENSE.READY.INFIELDER_READY1", "DefenseReady", duration=0.1)]
    + by_value("HitCatch", [r[0] for r in motions.HIT_CATCH], "DEFENDER.DEFENSE.HIT_CATCH.catch_",
               "DEFENDER.DEFENSE.HIT_CATCH.catch_1", "HitCatchType")
    + by_value("Throw", [r[0] for r in motions.THROW], "DEFENDER.DEFENSE.THROW.throw_",
               "DEFENDER.DEFENSE.THROW.throw_1", "ThrowType")
    + by_value("ThrowCatch", [r[0] for r in motions.THROW_CATCH], "DEFENDER.DEFENSE.THROW_CATCH.throw_catch_",
               "DEFENDER.DEFENSE.THROW_CATCH.throw_catch_2", "ThrowCatchType")
    + by_value("TagReady", [r[0] for r in motions.TAG], "DEFENDER.DEFENSE.TAG.tag_ready_",
               "DEFENDER.DEFENSE.TAG.tag_ready_4", "TagType")
    + [go("DEFENDER.DEFENSE.TAG.tag_action", "TagAction")]
    + by_value("Run", RUN_TYPES, "DEFENDER.DEFENSE.RUN.run_", "DEFENDER.DEFENSE.RUN.run_33", "RunType")
    + by_value("RunStop", RUN_STOP_TYPES, "DEFENDER.DEFENSE.RUN.stop_", "DEFENDER.DEFENSE.RUN.stop_0",
               "RunStopType")
    + by_value("BaseStep", (1, 2, 3), "DEFENDER.DEFENSE.RUN.base_step_", "DEFENDER.DEFENSE.RUN.base_step_3",
               "BaseStepType")
    + by_value("GoDugOut", GO_DUGOUT_TYPES, "DEFENDER.DEFENSE.RUN.dugout_", "DEFENDER.DEFENSE.RUN.dugout_0",
               "GoDugOutType")
    + by_value("CatchEnd", (1, 2), "DEFENDER.DEFENSE.CATCH_END.catch_end_type_",
               "DEFENDER.DEFENSE.CATCH_END.catch_end_type_0", "CatchEndType")
    + by_value("CallPlay", range(4), "DEFENDER.DEFENSE.CALL_PLAY.call_play_",
               "DEFENDER.DEFENSE.CALL_PLAY.call_play_0", "CallPlayType")
    + [go("DEFENDER.DEFENSE.MOVE.D_wait_for_throw", "WaitForThrow", duration=0.1),
       go("DEFENDER.DEFENSE.MOVE.D_rounding_ready", "RoundingReady", duration=0.1),
       go("DEFENDER.DEFENSE.MOVE.D_stand_up", "StandUp", duration=0.1),
       go("DEFENDER.DEFENSE.MOVE.D_walk", "StartWalk", duration=0.2),
       go("DEFENDER.DEFENSE.MOVE.D_walk", "WalkSeq", duration=0.2),
       go("DEFENDER.DEFENSE.MOVE.D_walk_stop", "StopWalk", duration=0.2),
       go("DEFENDER.DEFENSE.MOVE.D_stand", "CatchWait", duration=0.2),
       go("DEFENDER.DEFENSE.MOVE.D_turn_left", "Turn", "TurnAngle > 0", duration=0.1),
       go("DEFENDER.DEFENSE.MOVE.D_turn_right", "Turn", duration=0.1)]
)

DEFENDER = mc("DEFENDER", [
    mc("CREATE", [st("D_create", 0.1, transitions=[go(WAIT_INFIELD, "Infielder", exit_time=1.0),
                                                     then(WAIT_OUTFIELD, 0.0)])],
       behaviours=[bh("PlayerDefenderStateCreate")]),
    mc("SITUATION", [
        st("D_situation_wait", 1.5, True), st("D_situation_clap", 1.2, transitions=[then(WAIT_INFIELD, 0.2)]),
        st("D_change_inning", 1.1, clip="D_walk_dugout", loop=True,
           behaviours=[bh("PlayerDefenderStateChangeInning")]),
    ], behaviours=[bh("PlayerDefenderStateSituation")],
        entry=[go("D_situation_clap", "SituationType == 1"), go("D_change_inning", "SituationType == 2")]),
    PITCHER,
    CATCHER,
    DEFENSE,
], default="CREATE")

# ---- the batter ----

ZONES = ["Top_Left", "Top_Center", "Top_Right", "Center_Left", "Center", "Center_Right",
         "Bottom_Left", "Bottom_Center", "Bottom_Right"]
# Swing kinds: clip length, and the nSwing values that play it.
SWINGS = [("hit_normal_swing", 0.85, (0, 6, 7)), ("hit_power_swing", 0.95, (1, 2, 3)),
          ("miss_swing", 0.9, (4,)), ("miss_swing_out", 1.3, (5,))]
SWING_TO_CONTACT = 0.15
BATTER_WAIT = "ATTACKER.BATTER.WAIT"


def swing_root(length):
    # The stride lands and the hips turn through the contact.
    return [(0.0, (0.0, 0.0, 0.0), 0.0), (SWING_TO_CONTACT, (0.0, 0.0, 0.15), 0.0), (length, (0.0, 0.0, 0.2), 0.0)]


def swing_side(side):
    suffix = "_L" if side == "LEFT" else ""
    return mc(side, [
        mc("StrikeZone_" + zone, [
            st(kind, length, clip=f"B_{zone}_{kind}{suffix}", root=swing_root(length), speed="fSwingSpeed",
               transitions=[then(BATTER_WAIT, 0.2)])
            for kind, length, _ in SWINGS])
        for zone in ZONES])


def swing_entries():
    entries = []
    for side, left in (("LEFT", "bLeft"), ("RIGHT", "!bLeft")):
        for index, zone in enumerate(ZONES):
            for kind, _, values in SWINGS:
                for value in values:
                    entries.append(go(f"ATTACKER.BATTER.NORMAL.SWING.{side}.StrikeZone_{zone}.{kind}", left,
                                      "nHitStep > 1", "nHitStep < 4", f"nStrikeZone == {index + 1}",
                                      f"nSwing == {value}"))
    # A hit with a zone outside 1 to 9 swings through the middle.
    entries += [go("ATTACKER.BATTER.NORMAL.SWING.LEFT.StrikeZone_Center.hit_normal_swing", "bLeft",
                   "nHitStep > 1", "nHitStep < 4"),
                go("ATTACKER.BATTER.NORMAL.SWING.RIGHT.StrikeZone_Center.hit_normal_swing",
                   "nHitStep > 1", "nHitStep < 4")]
    return entries


BUNT = "ATTACKER.BATTER.BUNT.BUNT_SWING.HIT_SWING"
CANCEL = "ATTACKER.BATTER.NORMAL.CANCEL"
BATTER = mc("BATTER", [
    mc("WAIT", [st("B_wait", 2.0, True), st("B_wait_L", 2.0, True), st("B_ready", 1.0, True),
                st("B_ready_L", 1.0, True)],
       entry=[go("B_ready_L", "bReady", "bLeft"), go("B_ready", "bReady"), go("B_wait_L", "bLeft")]),
    mc("NORMAL", [
        mc("SWING", [swing_side("RIGHT"), swing_side("LEFT")]),
        mc("CANCEL", [st(name, length, root=step(length, 0.1, at=0.2), transitions=[then(BATTER_WAIT, 0.2)])
                      for name, length in (("cancel_normal", 0.6), ("cancel_normal_L", 0.6), ("cancel_in", 0.7),
                                           ("cancel_in_L", 0.7))]),
    ]),
    mc("BUNT", [mc("BUNT_SWING", [mc("HIT_SWING", [
        st(name, 0.8, root=step(0.8, 0.1, at=SWING_TO_CONTACT), transitions=[then(BATTER_WAIT, 0.2)])
        for name in ("swing", "swing_L", "foul", "foul_L")])])]),
    mc("BATTER_EVENT", [mc("CLAER_BATTERBOX", [
        mc(side, [st("BatterBox_Normal", 2.4, clip=clip, root=step(2.4, -1.2, at=1.2, side=side_step),
                     transitions=[then(BATTER_WAIT, 0.2)])])
        for side, clip, side_step in (("RIGHT", "B_batterbox_normal", -0.4), ("LEFT", "B_batterbox_normal_L", 0.4))
    ])]),
], behaviours=[bh("AnimatorBatter")], entry=[
    go(f"{CANCEL}.cancel_in_L", "nHitStep == 4", "nBatterValue == 1", "bLeft"),
    go(f"{CANCEL}.cancel_in", "nHitStep == 4", "nBatterValue == 1"),
    go(f"{CANCEL}.cancel_normal_L", "nHitStep == 4", "bLeft"),
    go(f"{CANCEL}.cancel_normal", "nHitStep == 4"),
    go(f"{BUNT}.foul_L", "bBunt", "nHitStep > 1", "nHitStep < 4", "nSwing == 101", "bLeft"),
    go(f"{BUNT}.foul", "bBunt", "nHitStep > 1", "nHitStep < 4", "nSwing == 101"),
    go(f"{BUNT}.swing_L", "bBunt", "nHitStep > 1", "nHitStep < 4", "bLeft"),
    go(f"{BUNT}.swing", "bBunt", "nHitStep > 1", "nHitStep < 4"),
] + swing_entries(), default="WAIT")

# ---- the runners ----

RUN_WAIT_PATH = "ATTACKER.RUNNER.RUN_ACTION.RUN_WAIT"
RUN_PATH = "ATTACKER.RUNNER.RUN_ACTION.RUN"
LEAD_WAIT = f"{RUN_WAIT_PATH}.R_lead_wait"
LEAD_STEP = 1.0
SECOND_LEAD = 0.95


def side_step(length, distance):
    """A runner leads facing home plate, so his way along the base path is to his right."""
    return [(0.0, (0.0, 0.0, 0.0), 0.0), (length, (distance, 0.0, 0.0), 0.0)]


# (path below RUN_END, clip, length, nEndType, follow-on)
BASE_KEPT, OUT_AT_HOME, RUN_OVER = "kept", "home_out", "over"
RUN_END_STATES = [
    ("BASE_1.NORMAL.normal_1b_end", "normal_1b_end", 1.0, 1, BASE_KEPT),
    ("BASE_1.COMPETE_1.compete1_1b_return_end", "compete1_1b_return_end", 1.1, 2, BASE_KEPT),
    ("BASE_1.COMPETE_2.compete2_1b_return_end", "compete2_1b_return_end", 1.1, 3, BASE_KEPT),
    ("BASE_1.OUT.out_1b", "out_1b", 1.6, 4, RUN_OVER),
    ("BASE_1.OVER_RETURN_1.over_return1_1b", "over_return1_1b", 1.4, 5, BASE_KEPT),
    ("BASE_1.OVER_RETURN_2.over_return2_1b_end", "over_return2_1b_end", 1.5, 6, BASE_KEPT),
    ("BASE_1.BREAK.normal_2b3b_end", "normal_1b_break_end", 1.0, 7, BASE_KEPT),
    ("BASE_2_3.NORMAL.normal_2b3b_end", "normal_2b3b_end", 1.0, 100, BASE_KEPT),
    ("BASE_2_3.BREAK.normal_2b3b_end", "normal_2b3b_break_end", 1.0, 101, BASE_KEPT),
    ("BASE_2_3.OVER_RETURN.over_return_3b", "over_return_3b", 1.4, 104, BASE_KEPT),
    ("BASE_4.NORMAL.normal", "home_normal", 1.0, 203, RUN_OVER),
]
# Slides: (machine below RUN_END, clip prefix, slide length, nEndType, safe group, out group or None)
SLIDES = [
    ("BASE_2_3.HEAD_FIRST", "head", 0.9, 102, BASE_KEPT, RUN_OVER),
    ("BASE_2_3.LEG", "leg", 0.8, 103, BASE_KEPT, RUN_OVER),
    ("BASE_4.TOUCH", "home_touch", 0.8, 200, RUN_OVER, OUT_AT_HOME),
    ("BASE_4.LEG", "home_leg", 0.8, 201, RUN_OVER, OUT_AT_HOME),
    ("BASE_4.HEAD_FIRST", "home_head", 0.9, 202, RUN_OVER, None),
]
END_ROOT = {"normal_1b_end": 2.0, "normal_1b_break_end": 4.0, "over_return1_1b": 1.0, "over_return2_1b_end": 1.0,
            "normal_2b3b_break_end": 1.5}


def after_end(group):
    # A base kept waits on it; a run that is over walks off (the runner AI leads him to the dugout).
    return then(f"{RUN_WAIT_PATH}.R_wait", 0.2) if group == BASE_KEPT else then(RUN_PATH, 0.2)


def run_end_tree():
    """The RUN_END machine tree as nested dicts, and its entry transitions by nEndType."""
    tree, entry = {}, []

    def add(path, state):
        node = tree
        for part in path.split(".")[:-1]:
            node = node.setdefault(part, {})
        node[path.split(".")[-1]] = state

    for path, clip, length, end_type, group in RUN_END_STATES:
        add(path, st(path.split(".")[-1], length, clip=clip, root=step(length, END_ROOT.get(clip, 0.5), at=length / 2),
                     transitions=[after_end(group)]))
        entry.append(go(path, f"nEndType == {end_type}"))
    for machine, prefix, length, end_type, safe_group, out_group in SLIDES:
        outs = [go("out", "bOut", exit_time=1.0, duration=0.1)] if out_group else []
        add(f"{machine}.sliding", st("sliding", length, clip=f"{prefix}_sliding", root=step(length, 2.5),
                                     transitions=outs + [then("safe")]))
        add(f"{machine}.safe", st("safe", 1.2, clip=f"{prefix}_safe", transitions=[after_end(safe_group)]))
        if out_group:
            add(f"{machine}.out", st("out", 1.4, clip=f"{prefix}_out", transitions=[after_end(out_group)]))
        entry.append(go(f"{machine}.sliding", f"nEndType == {end_type}"))

    def build_tree(name, node):
        return mc(name, [v if "kind" in v else build_tree(k, v) for k, v in node.items()])

    machine = build_tree("RUN_END", tree)
    machine["behaviours"] = [bh("AnimatorRunner_RunEnd")]
    machine["entry"] = [dict(t, to=f"ATTACKER.RUNNER.RUN_ACTION.RUN_END.{t['to']}") for t in entry]
    machine["default"] = "BASE_1"
    return machine


RUNNER = mc("RUNNER", [
    mc("RUN_ACTION", [
        mc("RUN_WAIT", [
            st("R_wait", 1.6, True),
            # The first step: the behaviour slides him to his lead distance in LEAD_STEP.
            st("R_lead", LEAD_STEP, behaviours=[bh("PlayerRunnerStateLeadMove", isSecond=False, moveTime=LEAD_STEP)],
               transitions=[then(LEAD_WAIT)]),
            # The second lead: the clip's root carries him on.
            st("R_lead_2", LEAD_STEP, root=side_step(LEAD_STEP, SECOND_LEAD),
               behaviours=[bh("PlayerRunnerStateLeadMove", isSecond=True, motionDist=SECOND_LEAD, moveTime=LEAD_STEP)],
               transitions=[then(LEAD_WAIT)]),
            st("R_lead_3", 1.2, root=side_step(1.2, 1.5),
               behaviours=[bh("PlayerRunnerStateLeadMove", isSecond=True, motionDist=1.5, moveTime=1.2)],
               transitions=[then(LEAD_WAIT)]),
            st("R_lead_wait", 1.5, True, behaviours=[bh("PlayerRunnerStateLeadWait")]),
            st("R_lead_dig", 0.8, transitions=[then(LEAD_WAIT)]),
            # Back to the base: two quick steps of the clip, then a straight move onto the base.
            st("R_lead_return", 0.8, root=[(0.0, (0.0, 0.0, 0.0), 0.0), (0.35, (-0.6, 0.0, 0.0), 0.0),
                                           (0.8, (-0.6, 0.0, 0.0), 0.0)],
               behaviours=[bh("PlayerRunnerStateLeadReturn", moveTime=0.35)], transitions=[then("R_wait")]),
        ]),
        st("RUN", 0.7, True, clip="R_run"),
        run_end_tree(),
    ], default="RUN_WAIT", entry=[
        go("ATTACKER.RUNNER.RUN_ACTION.RUN_END", "nRunStep == 3"),
        go("ATTACKER.RUNNER.RUN_ACTION.RUN", "nRunStep > 0"),
    ]),
    mc("EVENT_ACTION", [
        mc("TURN", [st("foward_2_back", 0.35, root=step(0.35, 0.3, turn=180.0), transitions=[then("back_2_foward")]),
                    st("back_2_foward", 0.35, root=step(0.35, 0.3, turn=180.0), transitions=[then(RUN_PATH)])]),
        mc("HOLD", [st("dive_back", 0.4, root=step(0.4, 1.5), transitions=[then(f"{RUN_WAIT_PATH}.R_wait", 0.2)])]),
        mc("TAG_UP", [
            st("ready_1b2b", 1.0, True), st("return_1b2b", 0.5, root=step(0.5, -0.5), transitions=[then("ready_1b2b")]),
            st("ready_3b", 1.0, True), st("return_3b", 0.5, root=step(0.5, -0.5), transitions=[then("ready_3b")]),
        ], entry=[go("return_3b", "nRunnerValue == 10")], default="return_1b2b"),
        mc("BALL_DEAD", [st("stop", 0.6, root=step(0.6, 0.8), transitions=[then(f"{RUN_WAIT_PATH}.R_wait", 0.2)])]),
        mc("HALF_WAY", [st("half_way", 1.0, True)]),
    ], behaviours=[bh("AnimatorRunner_EventAction")], default="HALF_WAY", entry=[
        go("ATTACKER.RUNNER.EVENT_ACTION.TURN", "nRunnerEventValue == 1"),
        go("ATTACKER.RUNNER.EVENT_ACTION.HOLD", "nRunnerEventValue == 2"),
        go("ATTACKER.RUNNER.EVENT_ACTION.TAG_UP", "nRunnerEventValue == 3"),
        go(f"{RUN_WAIT_PATH}.R_lead_return", "nRunnerEventValue == 4"),
        go("ATTACKER.RUNNER.EVENT_ACTION.BALL_DEAD", "nRunnerEventValue == 5"),
        go(f"{RUN_WAIT_PATH}.R_lead_dig", "nRunnerEventValue == 7"),
    ]),
])

# Situation motions by nEventType: 1 walk-up, 2 walk, 3 hit by pitch, 4 strikeout, 5 home-run trot
# (nEventDetailType the base it starts from, 1 to 4), 6 the greeting at home (0 next batter, 1 and
# 2 the runners), 7 the steal ceremony, 9 clearing the batter's box.
EVENT = mc("EVENT", [
    mc("ADMISSION", [st("admission", 2.5, clip="E_admission", transitions=[then(BATTER_WAIT, 0.2)])],
       behaviours=[bh("PlayerBatterStateAdmission")]),
    mc("BB", [st("right", 1.8, clip="E_bb", root=step(1.8, 1.5)), st("left", 1.8, clip="E_bb_L", root=step(1.8, 1.5))],
       behaviours=[bh("PlayerBatterStateBB")], entry=[go("left", "bLeft")], default="right"),
    mc("HBP", [st("hbp", 1.9, clip="E_hbp")], behaviours=[bh("PlayerBatterStateHBP")]),
    mc("SO", [st("so", 1.7, clip="E_so", transitions=[then(BATTER_WAIT, 0.2)])],
       behaviours=[bh("PlayerBatterStateSO")]),
    mc("HR", [mc(base, [st("trot", 3.2, True, clip=f"E_hr_{base.lower()}")],
                 behaviours=[bh(f"PlayerBatterStateHR{base}")])
              for base in ("1B", "2B", "3B", "HB")],
       behaviours=[bh("PlayerBatterStateHR")], default="1B",
       entry=[go(f"ATTACKER.EVENT.HR.{base}", f"nEventDetailType == {n}") for n, base in
              ((2, "2B"), (3, "3B"), (4, "HB"))]),
    mc("R_HR", [st(name, 2.0, transitions=[then(f"{RUN_WAIT_PATH}.R_wait", 0.2)])
                for name in ("HB_NEXT_BATTER", "HB_RUNNER_1", "HB_RUNNER_2")],
       behaviours=[bh("PlayerRunnerStateHR")], default="HB_NEXT_BATTER",
       entry=[go("HB_RUNNER_1", "nEventDetailType == 1"), go("HB_RUNNER_2", "nEventDetailType == 2")]),
    mc("R_STEAL", [
        st("steal_set", 0.3, clip="E_r_steal_set", transitions=[
            go(f"steal_{n}", "nEventDetailType == " + str(n), exit_time=1.0) for n in (2, 3)] + [then("steal_1", 0.0)]),
    ] + [st(f"steal_{n}", 0.9, clip="E_r_steal", transitions=[then(RUN_PATH, 0.1)]) for n in (1, 2, 3)],
        behaviours=[bh("PlayerRunnerStateSteal")]),
], default="ADMISSION", entry=[
    go("ATTACKER.EVENT.BB", "nEventType == 2"), go("ATTACKER.EVENT.HBP", "nEventType == 3"),
    go("ATTACKER.EVENT.SO", "nEventType == 4"), go("ATTACKER.EVENT.HR", "nEventType == 5"),
    go("ATTACKER.EVENT.R_HR", "nEventType == 6"), go("ATTACKER.EVENT.R_STEAL", "nEventType == 7"),
    go("ATTACKER.BATTER.BATTER_EVENT.CLAER_BATTERBOX.LEFT.BatterBox_Normal", "nEventType == 9", "bLeft"),
    go("ATTACKER.BATTER.BATTER_EVENT.CLAER_BATTERBOX.RIGHT.BatterBox_Normal", "nEventType == 9"),
])

ATTACKER = mc("ATTACKER", [BATTER, EVENT, RUNNER], default="BATTER")

OFFENCE_ANY_STATE = [
    go("ATTACKER.BATTER", "tCurrBatter", duration=0.1),
    go("ATTACKER.RUNNER.RUN_ACTION", "tRun", duration=0.15),
    go("ATTACKER.EVENT", "tEvent", duration=0.15),
    go("ATTACKER.RUNNER.EVENT_ACTION", "tRunnerEvent", duration=0.1),
    go("ATTACKER.RUNNER.RUN_ACTION.RUN_END", "tRunnerArrive", duration=0.1),
    go(f"{RUN_WAIT_PATH}.R_lead_3", "tLead", "LeadType == 3", duration=0.1),
    go(f"{RUN_WAIT_PATH}.R_lead_2", "tLead", "LeadType == 2", duration=0.1),
    go(f"{RUN_WAIT_PATH}.R_lead", "tLead", duration=0.1),
]


# ---- writing ----

def build(node, clips):
    """The controller JSON of a machine tree; every distinct clip once in `clips`."""
    if node["kind"] == "state":
        clip = {"name": node["clip"], "length": node["length"], "loop": node["loop"]}
        if node["root"]:
            clip["root"] = [{"time": t, "position": list(p), "turn": turn} for t, p, turn in node["root"]]
        if node["clip"] in clips:
            assert clips[node["clip"]] == clip, f"clip {node['clip']} authored twice differently"
        clips[node["clip"]] = clip
        record = {"name": node["name"], "clip": node["clip"]}
        if node["speed"]:
            record["speedParameter"] = node["speed"]
        for key in ("behaviours", "transitions"):
            if node[key]:
                record[key] = node[key]
        return record
    children = node["children"]
    states = [build(c, clips) for c in children if c["kind"] == "state"]
    machines = [build(c, clips) for c in children if c["kind"] == "machine"]
    record = {"name": node["name"], "default": node["default"] or children[0]["name"], "states": states}
    if machines:
        record["machines"] = machines
    for key in ("behaviours", "entry"):
        if node[key]:
            record[key] = node[key]
    return record


def controller(parameters, root, any_state):
    clips = {}
    layer = build(root, clips)
    layer["weight"] = 1
    layer["ikPass"] = True
    layer["anyState"] = [dict(t, canTransitionToSelf=False) for t in any_state]
    params = []
    for name, kind in parameters:
        p = {"name": name, "type": kind}
        if name in DEFAULTS:
            p["default"] = DEFAULTS[name]
        params.append(p)
    return {"parameters": params, "clips": list(clips.values()), "layers": [layer]}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else ROOT
    write(os.path.join(root, "Defence", "Animator_DEF.json"), controller(DEFENCE_PARAMETERS, DEFENDER, DEFENCE_ANY_STATE))
    write(os.path.join(root, "Offense", "Animator_OFF.json"), controller(OFFENCE_PARAMETERS, ATTACKER, OFFENCE_ANY_STATE))


if __name__ == "__main__":
    main()
