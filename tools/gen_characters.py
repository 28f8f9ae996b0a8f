#!/usr/bin/env python3
"""Writes the characters' content from the costume tables under content/TBL/KQ:

- Player/Model/Body/Body: the rigged body, with the rig node names the simulation binds, the
  equipment slots, the shadow, name card and error marks;
- Player/Model/Body/Body_<type>: the body at each body type's scale (thin, normal, buff, fat): the
  types differ in nothing else, so a match reads and keeps one body, not four;
- Player/Model/Figure and Player/Model/Gear/*: the drawn figure and each part's gear, templates of
  their own that a body names as drawn, so that a host drawing no frames never reads them;
- Player/Model/<charName>/<model_name>: each costume's model, a body of the card's body type;
- Player/Model/<folder>/<modelName>: the costume items (hands, gloves, bats) as skinned meshes
  with the bone names they bind to;
- Player/Animator/SpecialMotion/<charName>/<aniPlayMotionName>: each costume's special-motion set,
  with clip swaps (and their clips) for a few star cards;
- TBL/Machanism/PartsMaterial: the costume items' materials in the current shader layout;
- Player/Mesh/*: the drawn figure, flat-shaded boxes in the model's own frame (feet at the origin,
  facing +z): the uniform (white, dyed by the team's colour), the skin and the trim, a part's gear
  (the batter's bat and helmet, the catcher's mask, protector, shin guards and mitt, the fielders'
  gloves) and the blob shadow."""

import csv
import json
import math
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


UNIFORM = (1.0, 1.0, 1.0)
SKIN = (0.87, 0.68, 0.53)
TRIM = (0.10, 0.12, 0.20)
WOOD = (0.80, 0.60, 0.35)
LEATHER = (0.45, 0.26, 0.12)
GEAR_COLOUR = (0.16, 0.16, 0.18)


class Figure:
    """Boxes in vertex colours, as the renderer reads a mesh."""

    def __init__(self):
        self.vertices, self.triangles, self.colors = [], [], []

    def box(self, centre, size, colour, tilt=0.0):
        """An axis box, turned `tilt` degrees about x (toward -z at the top)."""
        cx, cy, cz = centre
        hx, hy, hz = (v / 2 for v in size)
        c, s = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))
        corner = lambda x, y, z: [round(cx + x, 3), round(cy + y * c - z * s, 3), round(cz + y * s + z * c, 3)]
        p = [corner(x, y, z) for x in (-hx, hx) for y in (-hy, hy) for z in (-hz, hz)]
        for a, b, d, e in ((0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)):
            base = len(self.vertices) // 3
            for k in (a, b, d, e):
                self.vertices.extend(p[k])
                self.colors.extend(colour)
            self.triangles.extend([base, base + 1, base + 2, base, base + 2, base + 3])
        return self

    def json(self):
        return {"vertices": self.vertices, "triangles": self.triangles, "colors": self.colors}


def disc(radius, slices=16):
    f = Figure()
    for i in range(slices):
        a0, a1 = 2 * math.pi * i / slices, 2 * math.pi * (i + 1) / slices
        base = len(f.vertices) // 3
        f.vertices.extend([0, 0, 0, round(radius * math.sin(a0), 3), 0, round(radius * math.cos(a0), 3),
                           round(radius * math.sin(a1), 3), 0, round(radius * math.cos(a1), 3)])
        f.colors.extend([0, 0, 0] * 3)
        f.triangles.extend([base, base + 1, base + 2])
    return f


# The figure's joints: (parent, pivot in the model's frame). The hips also drop for a crouch.
JOINTS = {
    "hips": (None, (0, 0.95, 0)), "chest": ("hips", (0, 0.98, 0)), "head": ("chest", (0, 1.5, 0)),
    "r_arm": ("chest", (0.29, 1.46, 0)), "r_fore": ("r_arm", (0.3, 1.17, 0)), "r_hand": ("r_fore", (0.3, 0.87, 0.02)),
    "l_arm": ("chest", (-0.29, 1.46, 0)), "l_fore": ("l_arm", (-0.3, 1.17, 0)), "l_hand": ("l_fore", (-0.3, 0.87, 0.02)),
    "r_thigh": ("hips", (0.11, 0.93, 0)), "r_shin": ("r_thigh", (0.11, 0.48, 0)),
    "l_thigh": ("hips", (-0.11, 0.93, 0)), "l_shin": ("l_thigh", (-0.11, 0.48, 0)),
}


def sides(x, make):
    """The right piece at x and the left one mirrored."""
    return {"R": make(x), "L": make(-x)}


# The figure's pieces under Figure/: (joint it rides, {material: boxes}), boxes in the model's frame.
def figure_pieces():
    pieces = {
        "Belt": ("hips", {"Trim": [((0, 0.95, 0), (0.45, 0.06, 0.27))]}),
        "Chest": ("chest", {"Uniform": [((0, 1.22, 0), (0.44, 0.56, 0.26))]}),
        "Head": ("head", {"Skin": [((0, 1.64, 0), (0.21, 0.26, 0.22)), ((0, 1.5, 0), (0.1, 0.05, 0.1))],
                          "Uniform": [((0, 1.8, -0.01), (0.23, 0.08, 0.24))],
                          "Trim": [((0, 1.78, 0.15), (0.22, 0.03, 0.12))]}),
    }
    for side, x in sides(1, lambda s: s).items():
        j = side.lower()
        pieces[f"{side}_Arm"] = (f"{j}_arm", {"Uniform": [((0.29 * x, 1.32, 0), (0.12, 0.32, 0.13))]})
        pieces[f"{side}_Fore"] = (f"{j}_fore", {"Skin": [((0.3 * x, 1.02, 0.02), (0.09, 0.3, 0.1))]})
        pieces[f"{side}_Thigh"] = (f"{j}_thigh", {"Uniform": [((0.11 * x, 0.72, 0), (0.17, 0.48, 0.2))]})
        pieces[f"{side}_Shin"] = (f"{j}_shin", {"Trim": [((0.11 * x, 0.25, 0.01), (0.15, 0.46, 0.17)),
                                                        ((0.11 * x, 0.04, 0.05), (0.14, 0.08, 0.28))]})
    return pieces


# Each gear part's pieces: (name, joint, colour, boxes). The bat lies along the hands' forward.
GEAR = {
    "Bat": [("Stick", "r_hand", WOOD, [((0.3, 0.85, 0.47), (0.06, 0.06, 0.86))]),
            ("Grip", "r_hand", TRIM, [((0.3, 0.86, 0.04), (0.1, 0.1, 0.1))]),
            ("Helmet", "head", TRIM, [((0, 1.72, 0), (0.27, 0.2, 0.28))])],
    "CatcherGear": [("Mask", "head", GEAR_COLOUR, [((0, 1.64, 0.15), (0.22, 0.26, 0.06))]),
                    ("Protector", "chest", GEAR_COLOUR, [((0, 1.25, 0.15), (0.4, 0.5, 0.06))]),
                    ("L_Guard", "l_shin", GEAR_COLOUR, [((-0.11, 0.3, 0.12), (0.15, 0.5, 0.06))]),
                    ("R_Guard", "r_shin", GEAR_COLOUR, [((0.11, 0.3, 0.12), (0.15, 0.5, 0.06))]),
                    ("Mitt", "l_hand", LEATHER, [((-0.32, 0.84, 0.1), (0.22, 0.24, 0.12))])],
    "Glove": [("Mitt", "l_hand", LEATHER, [((-0.32, 0.86, 0.06), (0.14, 0.2, 0.1))])],
}


def figure_meshes():
    meshes = {}
    for piece, (_, materials) in figure_pieces().items():
        colour = {"Uniform": UNIFORM, "Skin": SKIN, "Trim": TRIM}
        for material, boxes in materials.items():
            f = Figure()
            for centre, size in boxes:
                f.box(centre, size, colour[material])
            meshes[f"{piece}_{material}"] = f
    for gear, parts in GEAR.items():
        for name, _, colour, boxes in parts:
            f = Figure()
            for centre, size in boxes:
                f.box(centre, size, colour)
            meshes[f"{gear}_{name}"] = f
    meshes["Shadow"] = disc(0.45)
    return meshes


def posed_nodes():
    """Every node the poses move, by its path below the body, with the joint it rides."""
    nodes = {f"Figure/{piece}": joint for piece, (joint, _) in figure_pieces().items()}
    for slot, gear in PART_MESH.items():
        for name, joint, _, _ in GEAR[gear]:
            nodes[f"Parts/{slot}/Gear/{name}"] = joint
    return nodes


def figure():
    """Each limb a node of its own, so that a pose turns it about its joint."""
    return node("Figure", [node(piece, [node(m, components=drawn(f"{piece}_{m}", material=m)) for m in materials])
                           for piece, (_, materials) in figure_pieces().items()])


def gear(name):
    return node("Gear", [node(piece, components=drawn(f"{name}_{piece}", material=name))
                         for piece, _, _, _ in GEAR[name]])


def drawn(mesh, **renderer):
    """What only the picture needs, left out where no frame is drawn."""
    return [{"type": "MeshFilter", "mesh": f"Player/Mesh/{mesh}", "drawn": True},
            {"type": "MeshRenderer", "drawn": True, **renderer}]


# What each part's slot shows when the role turns it on.
PART_MESH = {"Bat": "Bat", "Glove_Catcher": "CatcherGear", "Glove_Infielder": "Glove",
             "Glove_Outfielder": "Glove", "Glove_1stBase": "Glove", "Glove_Pitcher": "Glove"}


def body():
    spine = node("Bip001 Spine", [node("Bip001 Neck", [node("Bip001 Head")]), arm("R", "Prop2"), arm("L", "Prop1")])
    pelvis = node("Bip001 Pelvis", [spine, leg("L"), leg("R")], transform={"position": [0, 0.95, 0]})
    etc = node("ETCActiveUnits", [
        node("Projector"), node("HUD", transform={"position": [0, 2.1, 0]}),
        node("ShadowPlane", transform={"position": [0, 0.005, 0]},
             components=drawn("Shadow", material="Shadow", color=[1, 1, 1, 0.35])),
        # The pitcher's shadow hangs from the projector's point, down on the ground.
        node("SHProjector", [node("Blob", transform={"position": [0, -0.9178525, 0]},
                                  components=drawn("Shadow", material="Shadow", color=[1, 1, 1, 0.35]))],
             transform={"position": [0, 0.9228525, 0]}),
        node("NameCard", transform={"position": [0, 2.3, 0]}),
        node("Error_Group", [node("bad_pitch", transform={"position": [0, 2.6, 0]}),
                             node("hit_pitch", transform={"position": [-0.7, 2.6, 0]}),
                             node("wild_pitch", transform={"position": [-0.7, 2.6, 0]})]),
    ], components=[{"type": "ETCActiveUnits", "plan_hud": "ETCActiveUnits/HUD",
                    "shadowPlan": {"plan_shadow": "ETCActiveUnits/ShadowPlane"}}])
    # Drawn only: where no frame is drawn their templates are never read.
    parts = node("Parts", [node(name, [{"template": f"Player/Model/Gear/{PART_MESH[name]}", "drawn": True}])
                           if name in PART_MESH else node(name) for _, name in SLOTS])
    figure = {"template": "Player/Model/Figure", "drawn": True}
    return node("Body",
                [node("Root_Dummy", [pelvis]), node("FX_Point", [node("FX_Head")]), etc, parts, figure],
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
    write("Player/Model/Body/Body", body())
    for _, (type_name, scale) in BODIES.items():
        write(f"Player/Model/Body/Body_{type_name}",
              {"template": "Player/Model/Body/Body", "name": f"Body_{type_name}",
               "transform": {"scale": [scale, scale, scale]}})
    write("Player/Model/Figure", figure())
    for name in GEAR:
        write(f"Player/Model/Gear/{name}", gear(name))
    for r in rows("PlayerCostume"):
        card, char_name, model, motion = int(r[0]), r[15], r[16], r[18]
        type_name = BODIES.get(body_of.get(card, 2), BODIES[2])[0]
        write(f"Player/Model/{char_name}/{model}", {"template": f"Player/Model/Body/Body_{type_name}", "name": model})
        write(f"Player/Animator/SpecialMotion/{char_name}/{motion}", motion_set(char_name, motion, card))
        for slot, length in SPECIAL.get(card, {}).items():
            write(f"Player/Animator/SpecialMotion/{char_name}/Clips/{slot}_{char_name}",
                  {"length": length, "loop": slot in ("B_wait", "HD_wait", "P_wait_set")})
    for stale in os.listdir(os.path.join(CONTENT, "Player", "Mesh")):
        os.remove(os.path.join(CONTENT, "Player", "Mesh", stale))
    for name, mesh in figure_meshes().items():
        with open(os.path.join(CONTENT, "Player", "Mesh", name + ".json"), "w") as f:
            json.dump(mesh.json(), f, separators=(",", ":"))
            f.write("\n")
    models = sorted({(r[5], r[6]) for r in rows("PlayerCostumePartsItem")})
    for folder, model in models:
        write(f"Player/Model/{folder}/{model}", item(folder, model))
    material_rows(models)


if __name__ == "__main__":
    main()
