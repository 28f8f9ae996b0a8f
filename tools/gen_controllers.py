#!/usr/bin/env python3
"""Writes the two in-game role controllers under content/Player/Animator/InGame:
Defence/Animator_DEF (pitcher, catcher, infielders, outfielders) and Offense/Animator_OFF
(batter and runners), with every state path and parameter the simulation names.

The graph here is the states, their clips and the parameters; the timing transitions and the
state behaviours are added to the same tables below as the play logic grows.
Clip lengths are seconds of real motion (a pitch delivery about 2.4 s, a swing under 1 s)."""

import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Player", "Animator", "InGame")

# Parameters: (name, type). The fielders' names, then the batter's and runners'.
DEFENCE_PARAMETERS = [
    ("PitcherWait", "Trigger"), ("bPitcherThrow", "Bool"), ("bPitcherHold", "Bool"), ("bHit", "Bool"),
    ("nPitcherThrowType", "Int"), ("bCatcherCatch", "Bool"), ("bCatcherCatchEnd", "Bool"),
    ("CatcherCatchType", "Int"), ("CatcherCatchDetailType", "Int"), ("tSituationP", "Trigger"),
    ("tSituationC", "Trigger"), ("tSituationD", "Trigger"), ("SituationType", "Int"),
    ("SituationDetailType", "Int"), ("bHomerunDerbyMode", "Bool"), ("LeftHand", "Bool"),
    ("Infielder", "Bool"), ("Idle", "Trigger"), ("fSpeed", "Float"),
]
OFFENCE_PARAMETERS = [
    ("tCurrBatter", "Trigger"), ("tRun", "Trigger"), ("tEvent", "Trigger"), ("bLeft", "Bool"), ("bOut", "Bool"),
    ("nEventType", "Int"), ("nEventDetailType", "Int"), ("tRunnerArrive", "Trigger"), ("bBunt", "Bool"),
    ("bReady", "Bool"), ("bHit", "Bool"), ("nHitStep", "Int"), ("nStrikeZone", "Int"), ("nSwing", "Int"),
    ("nBatterValue", "Int"), ("fHitBlendX", "Float"), ("fHitBlendY", "Float"), ("fSwingSpeed", "Float"),
    ("tRunnerEvent", "Trigger"), ("bLead", "Bool"), ("fAccelBlend", "Float"), ("fDirectionBlend", "Float"),
    ("nRunStep", "Int"), ("nRunnerValue", "Int"), ("nRunnerEventValue", "Int"), ("nEndType", "Int"),
]
DEFAULTS = {"nStrikeZone": 5, "fSpeed": 1.0, "fSwingSpeed": 1.0}


def state(name, length, loop=False, clip=None):
    return ("state", name, clip or name, length, loop)


def machine(name, children, default=None):
    return ("machine", name, children, default)


# The defence graph: pitcher, catcher and fielders under one DEFENDER machine.
DEFENDER = machine("DEFENDER", [
    state("CREATE", 0.1, clip="D_create"),
    machine("SITUATION", [state("D_situation_wait", 1.5, True), state("D_situation_clap", 1.2)]),
    machine("PITCHER", [
        machine("P_WAIT", [state("P_wait_sign", 2.0, True), state("P_wait_set", 1.6, True)]),
        machine("P_THROW", [state("P_throw_over", 2.4), state("P_throw_side", 2.3),
                            state("P_throw_under", 2.5), state("P_throw_quick", 1.7)]),
        machine("P_HOLD", [state("P_hold_1b", 1.1), state("P_hold_2b", 1.4)]),
        machine("P_RETURN", [state("P_return_catch", 1.0)]),
        machine("P_DEFENCE", [state("P_defence_ready", 0.8, True), state("P_cover_1b", 1.6)]),
        machine("P_SITUATION", [state("P_situation_so", 1.8), state("P_situation_hr", 2.2)]),
    ]),
    machine("CATCHER", [
        machine("C_WAIT", [state("HD_wait", 1.6, True), state("HD_sign", 1.2)]),
        machine("C_CATCH", [state("HD_catch_normal", 0.9), state("HD_catch_block", 1.3)]),
        machine("C_RETURN", [state("HD_return", 1.1), state("HD_return_1b", 1.3), state("HD_return_3b", 1.3)]),
        machine("C_DEFENCE", [state("HD_defence_run", 0.7, True)]),
        machine("C_DEFENSE", [state("HD_defense_ready_1", 0.8, True)]),
        machine("C_SITUATION", [state("C_SO", 1.6), state("C_HR", 2.0)]),
    ]),
    machine("DEFENSE", [
        machine("READY", [
            state("Infielder_Defense_Wait1", 2.0, True), state("INFIELDER_READY1", 0.9),
            state("INFIELDER_READY2", 0.9), state("OUTFIELDER_READY1", 1.0), state("LINEDRIVE_WAIT", 0.6),
            state("1B_BaseDefense_Wait", 1.8, True), state("1B_Move_Run_Defense_Wait_start", 0.7),
        ]),
        machine("MOVE", [state("D_run", 0.72, True), state("D_catch_ground", 1.1), state("D_catch_fly", 0.9),
                         state("D_throw", 1.0)]),
    ]),
])

ZONES = ["Top_Left", "Top_Center", "Top_Right", "Center_Left", "Center", "Center_Right",
         "Bottom_Left", "Bottom_Center", "Bottom_Right"]
SWINGS = [("hit_normal_swing", 0.85), ("hit_power_swing", 0.95), ("miss_swing", 0.9), ("miss_swing_out", 1.3)]


def swing_side(side):
    suffix = "_L" if side == "LEFT" else ""
    return machine(side, [
        machine("StrikeZone_" + zone, [state(kind, length, clip=f"B_{zone}_{kind}{suffix}") for kind, length in SWINGS])
        for zone in ZONES])


ATTACKER = machine("ATTACKER", [
    machine("BATTER", [
        machine("WAIT", [state("B_wait", 2.0, True), state("B_wait_L", 2.0, True)]),
        machine("NORMAL", [
            machine("SWING", [swing_side("RIGHT"), swing_side("LEFT")]),
            machine("CANCEL", [state("cancel_normal", 0.6), state("cancel_normal_L", 0.6),
                               state("cancel_in", 0.7), state("cancel_in_L", 0.7)]),
        ]),
        machine("BUNT", [machine("BUNT_SWING", [machine("HIT_SWING", [
            state("swing", 0.8), state("swing_L", 0.8), state("foul", 0.8), state("foul_L", 0.8)])])]),
        machine("BATTER_EVENT", [machine("CLAER_BATTERBOX", [
            machine("RIGHT", [state("BatterBox_Normal", 2.4, clip="B_batterbox_normal")]),
            machine("LEFT", [state("BatterBox_Normal", 2.4, clip="B_batterbox_normal_L")])])]),
    ]),
    machine("EVENT", [
        state("ADMISSION", 2.5, clip="E_admission"), state("BB", 1.8, clip="E_bb"),
        state("HBP", 1.9, clip="E_hbp"), state("SO", 1.7, clip="E_so"),
        machine("HR", [state("1B", 3.2, clip="E_hr_1b"), state("2B", 3.2, clip="E_hr_2b"),
                       state("3B", 3.2, clip="E_hr_3b"), state("HB", 2.0, clip="E_hr_hb")]),
        machine("R_HR", [state("HB_NEXT_BATTER", 2.0), state("HB_RUNNER_1", 2.0), state("HB_RUNNER_2", 2.0)]),
        state("R_STEAL", 0.9, clip="E_r_steal"),
    ]),
    machine("RUNNER", [
        machine("RUN_ACTION", [
            machine("RUN_WAIT", [state("R_wait", 1.6, True), state("R_lead", 0.95), state("R_lead_return", 0.8)]),
            state("RUN", 0.7, True, clip="R_run"),
            machine("RUN_END", [
                machine("BASE_1", [
                    machine("NORMAL", [state("normal_1b_end", 1.0)]),
                    machine("COMPETE_1", [state("compete1_1b_return_end", 1.1)]),
                    machine("COMPETE_2", [state("compete2_1b_return_end", 1.1)]),
                    machine("OVER_RETURN_1", [state("over_return1_1b", 1.4)]),
                    machine("OVER_RETURN_2", [state("over_return2_1b_end", 1.5)]),
                    machine("BREAK", [state("normal_2b3b_end", 1.0, clip="normal_1b_break_end")]),
                    machine("OUT", [state("out_1b", 1.6)]),
                ]),
                machine("BASE_2_3", [
                    machine("NORMAL", [state("normal_2b3b_end", 1.0)]),
                    machine("BREAK", [state("normal_2b3b_end", 1.0, clip="normal_2b3b_break_end")]),
                    machine("HEAD_FIRST", [state("sliding", 0.9, clip="head_sliding"), state("safe", 1.2, clip="head_safe"),
                                           state("out", 1.4, clip="head_out")]),
                    machine("LEG", [state("sliding", 0.8, clip="leg_sliding"), state("safe", 1.1, clip="leg_safe"),
                                    state("out", 1.3, clip="leg_out")]),
                    machine("OVER_RETURN", [state("over_return_3b", 1.4)]),
                ]),
                machine("BASE_4", [
                    machine("NORMAL", [state("normal", 1.0, clip="home_normal")]),
                    machine("TOUCH", [state("sliding", 0.8, clip="home_touch_sliding"),
                                      state("safe", 1.2, clip="home_touch_safe"), state("out", 1.4, clip="home_touch_out")]),
                    machine("LEG", [state("sliding", 0.8, clip="home_leg_sliding"), state("safe", 1.2, clip="home_leg_safe"),
                                    state("out", 1.4, clip="home_leg_out")]),
                    machine("HEAD_FIRST", [state("sliding", 0.9, clip="home_head_sliding"),
                                           state("safe", 1.2, clip="home_head_safe")]),
                ]),
            ]),
        ]),
        machine("EVENT_ACTION", [
            machine("TURN", [state("foward_2_back", 0.5), state("back_2_foward", 0.5)]),
            machine("TAG_UP", [state("ready_1b2b", 1.0, True), state("return_1b2b", 0.8),
                               state("ready_3b", 1.0, True), state("return_3b", 0.8)]),
            machine("BALL_DEAD", [state("stop", 0.6)]),
        ]),
    ]),
])


def build(node, clips):
    """The controller JSON of a machine tree; every distinct clip once in `clips`."""
    kind, name = node[0], node[1]
    if kind == "state":
        _, _, clip, length, loop = node
        if clip not in clips:
            clips[clip] = {"name": clip, "length": length, "loop": loop}
        return {"name": name, "clip": clip}
    _, _, children, default = node
    states = [build(c, clips) for c in children if c[0] == "state"]
    machines = [build(c, clips) for c in children if c[0] == "machine"]
    record = {"name": name, "default": default or children[0][1], "states": states}
    if machines:
        record["machines"] = machines
    return record


# Triggers that lead from anywhere into a role's part of the graph.
DEFENCE_ANY_STATE = [("PitcherWait", "DEFENDER.PITCHER.P_WAIT"), ("Idle", "DEFENDER.DEFENSE.READY"),
                     ("tSituationP", "DEFENDER.PITCHER.P_SITUATION"), ("tSituationC", "DEFENDER.CATCHER.C_SITUATION"),
                     ("tSituationD", "DEFENDER.SITUATION")]
OFFENCE_ANY_STATE = [("tCurrBatter", "ATTACKER.BATTER"), ("tRun", "ATTACKER.RUNNER.RUN_ACTION.RUN"),
                     ("tEvent", "ATTACKER.EVENT"), ("tRunnerEvent", "ATTACKER.RUNNER.EVENT_ACTION"),
                     ("tRunnerArrive", "ATTACKER.RUNNER.RUN_ACTION.RUN_END")]


def controller(parameters, root, any_state):
    clips = {}
    layer = build(root, clips)
    layer["weight"] = 1
    layer["anyState"] = [{"to": to, "conditions": [{"parameter": trigger}], "duration": 0.15,
                          "canTransitionToSelf": False} for trigger, to in any_state]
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
