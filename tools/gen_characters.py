#!/usr/bin/env python3
"""Writes the characters' content from the costume tables under content/TBL/KQ:

- Player/Model/Body/Body_<type>: one rigged body per body type (thin, normal, buff, fat), with the
  rig node names the simulation binds, the equipment slots, the shadow, name card and error marks;
- Player/Model/<charName>/<model_name>: each costume's model, a body of the card's body type;
- Player/Model/<folder>/<modelName>: the costume items (hands, gloves, bats) as skinned meshes
  with the bone names they bind to;
- Player/Animator/SpecialMotion/<charName>/<aniPlayMotionName>: each costume's special-motion set,
  with clip swaps (and their clips) for a few star cards;
- TBL/Machanism/PartsMaterial: the costume items' materials in the current shader layout."""

import csv
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..", "content")
KQ = os.path.join(CONTENT, "TBL", "KQ")

BODIES = {1: ("thin", 0.97), 2: ("normal", 1.0), 3: ("buff", 1.03), 4: ("fat", 1.04)}
SLOTS = [(101, "Hand"), (201, "Bat"), (301, "Glove_Infielder"), (302, "Glove_Outfielder"),
         (303, "Glove_Catcher"), (304, "Glove_1stBase"), (401, "Glove_Pitcher")]
# Bones each item folder's meshes are skinned to.
ITEM_BONES = {"Common": ["Bip001 L Hand", "Bip001 R Hand"], "Glove": ["Bip001 L Hand", "Bip001 R Hand"],
              "Bat": ["Bip001 Prop2", "Bip001 Prop1"]}

# Star cards whose costumes swap clips of the role controllers: (card, {slot: (clip, length)}).
SPECIAL = {
    103: {"B_wait": 2.3, "B_Center_hit_power_swing": 1.05},
    151: {"P_throw_2": 1.6, "P_wait_set": 1.9},
    201: {"B_wait": 2.2, "B_Center_hit_normal_swing": 0.8},
    251: {"P_throw_2": 1.55, "HD_wait": 1.7},
}


def node(name, children=None, **extra):
    n = {"name": name}
    n.update(extra)
    if children:
        n["children"] = children
    return n


def arm(side, prop):
    s = side
    hand = node(f"Bip001 {s} Hand", [node(f"{s}_Hand_throw"), node(f"{s}_Hand_catch"), node(f"Bip001 {prop}")])
    return node(f"Bip001 {s} Clavicle", [node(f"Bip001 {s} UpperArm", [node(f"Bip001 {s} Forearm", [hand])])])


def leg(side):
    return node(f"Bip001 {side} Thigh", [node(f"Bip001 {side} Calf", [node(f"Bip001 {side} Foot")])])


def body(type_name, scale):
    spine = node("Bip001 Spine", [node("Bip001 Neck", [node("Bip001 Head")]), arm("R", "Prop2"), arm("L", "Prop1")])
    pelvis = node("Bip001 Pelvis", [spine, leg("L"), leg("R")], transform={"position": [0, 0.95, 0]})
    etc = node("ETCActiveUnits", [
        node("Projector"), node("HUD", transform={"position": [0, 2.1, 0]}),
        node("ShadowPlane", transform={"position": [0, 0.005, 0]}),
        node("SHProjector", transform={"position": [0, 0.9228525, 0]}),
        node("NameCard", transform={"position": [0, 2.3, 0]}),
        node("Error_Group", [node("bad_pitch", transform={"position": [0, 2.6, 0]}),
                             node("hit_pitch", transform={"position": [-0.7, 2.6, 0]}),
                             node("wild_pitch", transform={"position": [-0.7, 2.6, 0]})]),
    ], components=[{"type": "ETCActiveUnits", "plan_hud": "ETCActiveUnits/HUD",
                    "shadowPlan": {"plan_shadow": "ETCActiveUnits/ShadowPlane"}}])
    parts = node("Parts", [node(name) for _, name in SLOTS])
    return node(f"Body_{type_name}", [node("Root_Dummy", [pelvis]), node("FX_Point", [node("FX_Head")]), etc, parts],
                transform={"scale": [scale, scale, scale]},
                components=[
                    {"type": "Animator"}, {"type": "HeadLookAt"},
                    {"type": "CharacterControllerUnits", "unit_PartsActives": "", "unit_ETCActives": "ETCActiveUnits"},
                    {"type": "PartsActiveUnits", "unit_ActiveParts": [
                        {"partsType": t, "goParts": f"Parts/{name}"} for t, name in SLOTS]},
                ])


def item(folder, model):
    bones = ITEM_BONES[folder]
    mesh = {"type": "SkinnedMeshRenderer", "mesh": model, "bones": [{"bone": b} for b in bones]}
    return node(model, [node("Mesh", components=[mesh])] + [node(b) for b in bones])


def motion_set(char_name, set_name, card):
    clips = []
    for slot in SPECIAL.get(card, {}):
        clips.append({"targetName": slot,
                      "clip": f"Player/Animator/SpecialMotion/{char_name}/Clips/{slot}_{char_name}"})
    return node(set_name, components=[{"type": "CharacterAnimationUnit", "charName": char_name, "clips": clips}])


def material_rows(models):
    """One material per item model: its textures, white colours and the shader's usual values."""
    lines = ["Ver.1"]
    for tid, (folder, model) in enumerate(models, start=1):
        textures = [f"T_{model}_D", f"T_{model}_NMG", "", "", "", "", "", ""]
        colors = [16777215] * 8
        values = [0.5, 0.0] + [1.0] * 8 + [0.0] * 8
        cells = [tid, model, 250, model, 0, f"M_{model}", "Zelt Shader/Character"] + textures + colors + values
        lines.append(",".join(str(c) for c in cells))
    with open(os.path.join(CONTENT, "TBL", "Machanism", "PartsMaterial.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


def write(rel, data):
    path = os.path.join(CONTENT, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def rows(name):
    with open(os.path.join(KQ, name + ".txt")) as f:
        return [r for r in csv.reader(f) if r]


def main():
    body_of = {int(r[0]): int(r[3]) for r in rows("Player")}
    for _, (type_name, scale) in BODIES.items():
        write(f"Player/Model/Body/Body_{type_name}", body(type_name, scale))
    for r in rows("PlayerCostume"):
        card, char_name, model, motion = int(r[0]), r[15], r[16], r[18]
        type_name = BODIES.get(body_of.get(card, 2), BODIES[2])[0]
        write(f"Player/Model/{char_name}/{model}", {"template": f"Player/Model/Body/Body_{type_name}", "name": model})
        write(f"Player/Animator/SpecialMotion/{char_name}/{motion}", motion_set(char_name, motion, card))
        for slot, length in SPECIAL.get(card, {}).items():
            write(f"Player/Animator/SpecialMotion/{char_name}/Clips/{slot}_{char_name}",
                  {"length": length, "loop": slot in ("B_wait", "HD_wait", "P_wait_set")})
    models = sorted({(r[5], r[6]) for r in rows("PlayerCostumePartsItem")})
    for folder, model in models:
        write(f"Player/Model/{folder}/{model}", item(folder, model))
    material_rows(models)


if __name__ == "__main__":
    main()
