#!/usr/bin/env python3
"""Writes the fielding user's panel templates under content/UI/GamePlay/: the pitching panel
(MatchPitcherUI.json: the stick, the pitch selection of PitchSelectUI.json, the pitching gauge,
the pitch information and the area marker; the selection holds the eight suggestion slots around
the stick, the ready gauge, the decision countdown with its reroll button and the catcher's
comment box), the running minimap (MinimapUI.json), the batter's pitch marker (BallPickerUI.json),
the stamina tags over the pitcher and the batter (PlayerTopHeadUI.json), a stamina tag of its own
(StaminaItemUI.json), the hidden throw button and pitch marker (PitchingTimingUI.json,
PitchPointUI.json) and the pitch kinds' balls (Ball/), for a 1280 x 720 screen. The skill banner
(SkillEffectItemUI.json) is authored by hand.
"""
import json
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "UI", "GamePlay")

DARK = [0.08, 0.1, 0.16, 0.85]
WHITE = [1, 1, 1, 1]
GOLD = [1, 0.85, 0.3, 1]
GREY = [0.75, 0.78, 0.85, 1]
# Stick directions 0..7 (RightU_Up .. LeftU_Up): their middle angle and the zone area they show
# (0 upper left, 1 upper right, 2 lower left, 3 lower right).
DIRECTIONS = [(67.5, 1), (22.5, 1), (337.5, 3), (292.5, 3), (247.5, 2), (202.5, 2), (157.5, 0), (112.5, 0)]
STICK = [-330, 250]  # the stick's centre from the lower-right corner


def rect(size, pos=(0, 0), anchor=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "sizeDelta": list(size),
            "anchoredPosition": list(pos)}


def node(name, r, components=(), children=()):
    n = {"name": name, "rect": r, "components": list(components)}
    if children:
        n["children"] = list(children)
    return n


def image(color, **extra):
    return {"type": "Image", "color": color, "raycastTarget": False, **extra}


def atlas_image():
    return {"type": "AtlasImage", "atlas": "SpriteAtlas/InGameControl"}


def label(size, color=WHITE, align="MiddleCenter", text=""):
    return {"type": "UILabel", "text": text, "fontSize": size, "color": color, "alignment": align}


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], "anchoredPosition": [0, 0]}


def joystick():
    return node("JoystickUI", rect((320, 320), STICK, (1, 0)), [
        {"type": "JoystickUI", "go_Joystick": "JoystickUI", "sprite_StickMain": "JoystickUI/Knob",
         "rt_InputArea": "JoystickUI/InputArea", "label_Guide": "JoystickUI/Guide"}], [
        node("InputArea", rect((320, 320)), [image([1, 1, 1, 0.04])]),
        node("Base", rect((150, 150)), [image([0.1, 0.12, 0.18, 0.7])]),
        node("Knob", rect((70, 70)), [image([0.9, 0.92, 1, 0.95])]),
        node("Guide", rect((300, 60), (0, 0)), [label(22, GOLD)]),
    ])


def ball_icon(path, pos, size=30):
    """The pitch's spinning ball with three break arrows around it."""
    arrows = [node(f"Arrow{i}", rect((6, 6), (size / 2 + 5 + 7 * i, 0)), [image(GOLD)]) for i in range(3)]
    return node("Ball", rect((size, size), pos), [
        image([0.93, 0.93, 0.9, 1]),
        {"type": "PitchBallMovementUI", "uiBallAni": f"{path}/Ball/Spin", "root_Arrow": f"{path}/Ball/Arrows",
         "sprite_Arrow": [{"object": f"{path}/Ball/Arrows/Arrow{i}"} for i in range(3)]}], [
        node("Spin", rect((size - 8, size - 8)), [{"type": "PitchBallAnimationUI", "root": f"{path}/Ball/Spin"}]),
        node("Arrows", rect((0, 0)), [], arrows),
    ])


def slot(k):
    angle, area = DIRECTIONS[k]
    a = math.radians(angle)
    path = f"Slot{k}"
    pos = [round(STICK[0] + 195 * math.cos(a)), round(STICK[1] + 195 * math.sin(a))]
    return node(f"Slot{k}", rect((150, 58), pos, (1, 0)), [
        image(WHITE), atlas_image(),
        {"type": "PitcherSlotItemUI", "sprite_BG": path, "label_PitchType": f"{path}/PitchType",
         "label_Velocity": f"{path}/Velocity", "sprite_Select": f"{path}/Select",
         "outline_Velocity": f"{path}/Velocity", "ballUI": f"{path}/Ball", "pitchDirType": area}], [
        node("Select", rect((162, 70)), [image([1, 0.8, 0.1, 0.9])]),
        node("Face", rect((146, 54)), [image([0.12, 0.15, 0.22, 0.55])]),
        ball_icon(path, (-56, 0), 26),
        node("PitchType", rect((110, 28), (16, 11)), [label(18)]),
        node("Velocity", rect((110, 26), (16, -13)), [label(20, GOLD),
                                                      {"type": "Outline", "effectColor": [0, 0, 0, 1]}]),
    ])


def ready_panel():
    p = "ReadyUI"
    # Left of the pitcher, whose stamina tag hangs over his head in the middle of the screen.
    return node("ReadyUI", rect((280, 120), (-900, 300), (1, 0)), [
        image(DARK),
        {"type": "PitcherSelectSlotUI", "sprite_BG": f"{p}/BG", "label_PitchDesc": f"{p}/Desc",
         "label_PitchType": f"{p}/PitchType", "label_Velocity": f"{p}/Velocity",
         "sprite_SelGauge": f"{p}/Gauge/Fill", "outline_Velocity": f"{p}/Velocity", "ballUI": f"{p}/Ball"}], [
        node("Desc", rect((260, 26), (0, 42)), [label(18, GREY)]),
        node("BG", rect((36, 36), (-110, 2)), [image(WHITE), atlas_image()]),
        ball_icon(p, (-110, 2), 30),
        node("PitchType", rect((170, 30), (10, 10)), [label(22, WHITE, "MiddleLeft")]),
        node("Velocity", rect((90, 30), (85, -20)), [label(22, GOLD, "MiddleRight"),
                                                    {"type": "Outline", "effectColor": [0, 0, 0, 1]}]),
        node("Gauge", rect((250, 14), (0, -46)), [image([0.2, 0.22, 0.3, 1])], [
            node("Fill", stretch(), [image([0.3, 0.85, 0.4, 1], imageType="Filled",
                                           fillMethod="Horizontal", fillAmount=0)])]),
    ])


def reroll_panel():
    p = "RerollUI"
    # Clear of the scoreboard's substitution card in the upper right.
    return node("RerollUI", rect((300, 110), (-420, 560), (1, 0)), [
        {"type": "PitcherRerollUI", "buttonGroup": f"{p}/Buttons", "gaugeGroup": f"{p}/Countdown",
         "timerGroup": f"{p}/Timer", "button_Reroll": f"{p}/Buttons/Reroll",
         "image_Gauge": f"{p}/Countdown/Fill", "uiGradient": f"{p}/Countdown/Fill",
         "label_Time": f"{p}/Timer/Seconds", "label_Reroll": f"{p}/Buttons/Reroll/Label"}], [
        node("Countdown", rect((280, 16), (0, -40)), [image([0.2, 0.22, 0.3, 1])], [
            node("Fill", stretch(), [image(WHITE, imageType="Filled", fillMethod="Horizontal"),
                                     {"type": "GradientEffect", "direction": "Horizontal",
                                      "blendMode": "Override"}])]),
        node("Buttons", rect((160, 50), (0, 10)), [], [
            node("Reroll", rect((160, 50)), [{"type": "Image", "color": [0.2, 0.45, 0.85, 1]},
                                             {"type": "Button"}], [
                node("Label", rect((150, 40)), [label(22, WHITE)])])]),
        node("Timer", rect((80, 60), (-110, 10)), [], [
            node("Seconds", rect((80, 60)), [label(44, GOLD)])]),
    ])


def detect_box():
    p = "DetectUI"
    # Left of the pitching gauge, which rises beside the pitcher while the box is still up.
    return node("DetectUI", rect((420, 96), (-1030, 420), (1, 0)), [
        image(DARK), {"type": "PitcherDetectUI", "detectGroup": p, "text_Detect": f"{p}/Text",
                      "texture_Catcher": f"{p}/Catcher/Picture"}], [
        node("Catcher", rect((70, 70), (-165, 0)), [image([0.35, 0.45, 0.6, 1])], [
            node("Picture", rect((66, 66)), [{"type": "UITexture", "raycastTarget": False}])]),
        node("Text", rect((320, 86), (40, 0)), [label(17, WHITE, "MiddleLeft")]),
    ])


def select_panel():
    """The pitch selection, a template of its own (its references from its root)."""
    return node("PitchSelectUI", stretch(), [
        {"type": "PitcherSelectUI", "itemUI": [{"object": f"Slot{k}"} for k in range(8)],
         "detectUI": "DetectUI", "rerollUI": "RerollUI", "selectSlotUI": "ReadyUI"}],
        [slot(k) for k in range(8)] + [ready_panel(), reroll_panel(), detect_box()])


AREA_COLORS = {"Bar": [1, 1, 1, 0.5], "Area3": [0.75, 0.75, 0.8, 1], "Area2": [0.35, 0.65, 0.95, 1],
               "Area1": [0.4, 0.85, 0.4, 1], "Area0": [1, 0.85, 0.2, 1]}


def gauge_area(name):
    # The bar rises from the gauge's foot; each area is placed about its centre by the panel.
    r = dict(rect((40, 150), (0, -150)), pivot=[0.5, 0]) if name == "Bar" else rect((40, 150))
    tip = [node("Tip", rect((48, 4), (0, 0), (0.5, 1)), [image(WHITE)])] if name == "Bar" else []
    return node(name, rect((40, 300)), [
        {"type": "UIRawImageUV", "m_Size": 300, "m_RawImage": f"GaugeUI/Gauge/{name}/Image", "isUpperSide": False}], [
        node("Image", r, [{"type": "RawImage", "texture": f"Texture/GamePlay/{'GaugeBar' if name == 'Bar' else 'GaugeArea'}",
                           "color": AREA_COLORS[name], "raycastTarget": False}], tip)])


def gauge():
    return node("GaugeUI", rect((420, 340), (0, -20)), [
        {"type": "PitchingGaugeUI", "gaugeGroup": "GaugeUI/Gauge", "excellEfxGroup": "GaugeUI/Gauge/ExcellEfx",
         "pos_Left": "GaugeUI/PosLeft", "pos_Right": "GaugeUI/PosRight",
         "imgArea": [{"object": f"GaugeUI/Gauge/Area{i}"} for i in range(4)], "imgBar": "GaugeUI/Gauge/Bar"}], [
        node("PosLeft", rect((0, 0), (-150, 0))),
        node("PosRight", rect((0, 0), (150, 0))),
        node("Gauge", rect((48, 308), (-150, 0)), [], [
            node("Frame", rect((48, 308)), [image([0.05, 0.06, 0.1, 0.9])]),
            gauge_area("Area3"), gauge_area("Area2"), gauge_area("Area1"), gauge_area("Area0"), gauge_area("Bar"),
            node("ExcellEfx", rect((90, 20), (0, 175)), [image(GOLD)]),
        ]),
    ])


def zone_2d(path, pos):
    """The small four-area zone: the areas, a ball mark in each, the strike, failed, guess and
    good-guess marks."""
    cells = [(-14, 14), (14, 14), (-14, -14), (14, -14)]

    def mark(name, size, color, at=(0, 0)):
        n = node(name, rect(size, at), [image(color)])
        n["active"] = False
        return n

    return node("Zone2D", rect((60, 60), pos), [
        image([0, 0, 0, 0.3]),
        {"type": "MatchStrikeZoneUI", "go_Direction": [{"object": f"{path}/A{i}"} for i in range(4)],
         "pitch_Ball": [{"object": f"{path}/Ball{i}"} for i in range(4)], "goPitch_Strike": f"{path}/Strike",
         "goPitch_Failed": f"{path}/Failed", "goBatting_Predict": f"{path}/Predict",
         "goBatting_Success": f"{path}/Success"}],
        [node(f"A{i}", rect((28, 28), c), [image([1, 1, 1, 0.12])]) for i, c in enumerate(cells)] +
        [mark(f"Ball{i}", (10, 10), [0.3, 0.8, 0.4, 1], c) for i, c in enumerate(cells)] +
        [mark("Strike", (12, 12), [0.9, 0.25, 0.2, 1]), mark("Failed", (60, 60), [0.9, 0.25, 0.2, 0.35]),
         mark("Predict", (22, 22), [0.3, 0.6, 1, 0.6]), mark("Success", (24, 24), [1, 0.85, 0.2, 0.9])])


def pitch_info():
    return node("PitchInfoUI", rect((360, 230), (200, -135), (0, 1)), [
        image(DARK),
        {"type": "PitcherPitchInfoUI", "sprite_Timing": "PitchInfoUI/Timing", "label_Velocity": "PitchInfoUI/Velocity",
         "label_Control": "PitchInfoUI/Control", "label_Power": "PitchInfoUI/Power",
         "label_ControlVal": "PitchInfoUI/ControlVal", "label_PowerVal": "PitchInfoUI/PowerVal",
         "label_PitchType": "PitchInfoUI/PitchType", "textAtlas": "PitchInfoUI/Timing",
         "strikeZone2DUI": "PitchInfoUI/Zone2D"}], [
        node("PitchType", rect((320, 36), (0, 88)), [label(26, WHITE)]),
        node("Timing", rect((220, 50), (0, 44)), [image(WHITE), {"type": "AtlasImage", "atlas": "SpriteAtlas/InGameControl"}]),
        node("Velocity", rect((300, 40), (0, 2)), [label(28, GOLD)]),
        node("Control", rect((180, 40), (-70, -44)), [label(24, GREY, "MiddleLeft")]),
        node("ControlVal", rect((110, 40), (110, -44)), [label(28, WHITE, "MiddleRight")]),
        node("Power", rect((180, 40), (-70, -88)), [label(24, GREY, "MiddleLeft")]),
        node("PowerVal", rect((110, 40), (110, -88)), [label(28, WHITE, "MiddleRight")]),
        zone_2d("PitchInfoUI/Zone2D", (146, 48)),
    ])


def direction_marker():
    cells = [(-30, 30), (30, 30), (-30, -30), (30, -30)]
    return node("PitcherSelDirectionSlotUI", rect((130, 130), (0, -95), (0.5, 1)), [
        image(DARK),
        {"type": "PitcherSelDirectionSlotUI",
         "sprite_Slots": [{"object": f"PitcherSelDirectionSlotUI/Area{i}/Mark"} for i in range(4)]}], [
        node(f"Area{i}", rect((56, 56), cells[i]), [image([0.25, 0.28, 0.36, 1])], [
            node("Mark", rect((48, 48)), [image([1, 0.8, 0.1, 1])])]) for i in range(4)])


def pitcher_panel():
    return node("MatchPitcherUI", stretch(), [{"type": "MatchPitcherUI"}],
                [gauge(), pitch_info(), joystick(), {"template": "UI/GamePlay/PitchSelectUI", "name": "PitchSelectUI"},
                 direction_marker()])


def minimap():
    bases = [(0, -100), (100, 0), (0, 100), (-100, 0)]
    return node("MinimapUI", rect((240, 240), (150, 150), (0, 0)), [
        image(DARK),
        {"type": "MinimapUI", "widget_Minimap": "Map",
         "item_MinimapItem": [{"object": f"Map/Runner{i}"} for i in range(4)],
         "txt_speedStat": [{"object": f"Map/Runner{i}/Speed"} for i in range(4)]}], [
        # The infield of gen_mark_art.py: its corners are the bases.
        node("Map", rect((200, 200)), [image(WHITE), {"type": "AtlasImage", "atlas": "Marks", "spriteName": "MINIMAP_FIELD"}],
             [node(f"Base{i}", rect((14, 14), p), [image(WHITE)]) for i, p in enumerate(bases)] +
             [node(f"Runner{i}", rect((18, 18)), [image([1, 0.35, 0.2, 1])], [
                 node("Speed", rect((60, 22), (0, 18)), [label(16)])]) for i in range(4)]),
    ])


def ball_picker():
    return node("BallPickerUI", stretch(), [
        {"type": "MatchBallPickerUI", "uiPitchBall": "Ball", "trans_ResultPicker": "Result",
         "label_BallType": "Result/BallType", "label_BallSpeed": "Result/BallSpeed",
         "sprite_PickerScale": "PickerScale", "outline_Velocity": "Result/BallSpeed"}], [
        node("PickerScale", rect((60, 60)), [image([1, 1, 1, 0.35])]),
        node("Ball", rect((34, 34)), [image([1, 1, 1, 1]), {"type": "PitchBallAnimationUI", "root": "Ball"}]),
        node("Result", rect((150, 70)), [], [
            node("Ring", rect((40, 40)), [image([1, 0.85, 0.3, 0.9])]),
            node("BallType", rect((150, 26), (0, 40)), [label(18)]),
            node("BallSpeed", rect((150, 26), (0, -38)), [label(20, GOLD),
                                                          {"type": "Outline", "effectColor": [0, 0, 0, 1]}]),
        ]),
    ])


def stamina_tag(name, pos, components=(), path=None, grade=None):
    p = f"{name}/" if path is None else path
    grade = grade or {"type": "RawImage", "color": [0.9, 0.75, 0.3, 1], "raycastTarget": False}
    return node(name, rect((220, 78), pos), [image(DARK), *components], [
        node("Grade", rect((30, 30), (-88, 14)), [grade]),
        node("Level", rect((60, 26), (-40, 14)), [label(18, GREY, "MiddleLeft")]),
        node("Name", rect((150, 26), (40, 14)), [label(18, WHITE, "MiddleLeft")]),
        node("Bar", rect((150, 12), (-20, -18)), [image([0.2, 0.22, 0.3, 1]),
                                                 {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 1,
                                                  "interactable": False, "fillRect": f"{p}Bar/Fill"}], [
            node("Fill", stretch(), [image([0.3, 0.85, 0.4, 1])])]),
        node("Rate", rect((60, 24), (80, -18)), [label(18, GOLD, "MiddleRight")]),
    ])


def stamina_fields(name):
    return {"go_Stamina": name, "goSlider": f"{name}/Bar", "slider_Stamina": f"{name}/Bar",
            "label_StaminaRate": f"{name}/Rate", "label_Level": f"{name}/Level", "label_Name": f"{name}/Name",
            "tex_Grade": f"{name}/Grade"}


def top_head():
    return node("PlayerTopHeadUI", stretch(), [
        {"type": "PlayerTopHeadUI", "skillEffectUI": {"go_root": "SkillRoot", "go_SkillEffect": "SkillEffect"},
         "staminaUI_P": stamina_fields("StaminaP"), "staminaUI_B": stamina_fields("StaminaB")}], [
        node("SkillRoot", rect((0, 0))),
        node("SkillEffect", stretch()),
        stamina_tag("StaminaP", (0, 120)),
        stamina_tag("StaminaB", (0, -160)),
    ])


def stamina_item():
    """A stamina tag of its own (its references from its root), its grade plate coloured by the card's kind."""
    return stamina_tag("StaminaItemUI", (0, 0), [
        {"type": "StaminaItemUI", "slider_Stamina": "Bar", "label_StaminaRate": "Rate", "label_Level": "Level",
         "label_Name": "Name", "img_GradeBG": "Grade"}], path="", grade=image(WHITE))


def pitching_timing():
    """The pitching panel's throw button, which the match flow keeps hidden."""
    n = node("PitchingTimingUI", rect((260, 120), (0, -300)), [
        {"type": "PitchingTimingUI", "btn_Pitching": "Button", "sprite_PitchingTitle": "Button/Title",
         "text_Desc": "Desc"}], [
        node("Button", rect((200, 70), (0, 20)), [
            {"type": "Image", "color": [0.6, 0.25, 0.2, 1]},
            {"type": "Button", "onClick": [{"target": "", "method": "OnClickPitching"}]}], [
            node("Title", rect((160, 40)), [image(WHITE)])]),
        node("Desc", rect((260, 30), (0, -40)), [label(18)]),
    ])
    n["active"] = False
    return n


def pitch_point():
    """A pitch marker with a sprite of the pitching controls' atlas, which the match flow keeps hidden."""
    n = node("PitchPointUI", stretch(), [{"type": "PitchPointUI", "img_Picker": "Picker", "atlas": "Picker"}], [
        node("Picker", rect((40, 40)), [image(WHITE), atlas_image()])])
    n["active"] = False
    return n


# The ball animations of the pitch kinds (the pitch table's pitchAniName): a ball with its seam in
# the kind's colour; fast balls red, breaking balls blue, off-speed green.
BALL_SEAMS = {"4FB": [0.9, 0.2, 0.2, 1], "2FB": [0.9, 0.35, 0.2, 1], "SNK": [0.85, 0.45, 0.2, 1],
              "CUT": [0.8, 0.3, 0.45, 1], "SLD": [0.25, 0.45, 0.9, 1], "CRV": [0.2, 0.3, 0.85, 1],
              "SLV": [0.3, 0.55, 0.9, 1], "K_CRV": [0.35, 0.3, 0.8, 1], "S_CRV": [0.45, 0.5, 0.95, 1],
              "CHG": [0.25, 0.7, 0.35, 1], "CCH": [0.3, 0.75, 0.5, 1], "FRK": [0.55, 0.75, 0.25, 1],
              "SPL": [0.45, 0.7, 0.2, 1], "SCR": [0.6, 0.4, 0.8, 1]}


def ball_animation(kind):
    return node(f"Ball_{kind}", rect((22, 22)), [image([0.96, 0.95, 0.9, 1])], [
        node("Seam", rect((22, 5)), [image(BALL_SEAMS[kind])])])


def write(name, tree):
    os.makedirs(os.path.dirname(os.path.join(OUT, name + ".json")), exist_ok=True)
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("PitchSelectUI", select_panel())
    write("MatchPitcherUI", pitcher_panel())
    write("MinimapUI", minimap())
    write("BallPickerUI", ball_picker())
    write("PlayerTopHeadUI", top_head())
    write("StaminaItemUI", stamina_item())
    write("PitchingTimingUI", pitching_timing())
    write("PitchPointUI", pitch_point())
    for kind in BALL_SEAMS:
        write(f"Ball/Ball_{kind}", ball_animation(kind))
