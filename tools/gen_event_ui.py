#!/usr/bin/env python3
"""Writes the event screens' UI templates: the event scene's root and main panel, the event
banners (content/UI/EventBanner), the victory and quest boxes with their rows, the reset price
panel, the events' reward icon (content/UI/Common/IconResc/EventRescUI) and the slot event's box,
stack reward box and spin presentation (content/UI/SlotEvent), and the seasonal event's box and
reward menu (content/UI/SeasonalEvent)."""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "UI")


def rect(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


FULL = rect(anchor=(0, 0), anchor_max=(1, 1))


def node(name, r, components=(), children=(), active=True):
    n = {"name": name, "rect": r, "components": list(components)}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def image(color, raycast=False):
    return {"type": "Image", "color": list(color), "raycastTarget": raycast}


def texture(color, raycast=False):
    return {"type": "UITexture", "color": list(color), "raycastTarget": raycast}


def label(size=20, color=(1, 1, 1, 1), align="MiddleCenter", text=""):
    return {"type": "UILabel", "text": text, "fontSize": size, "color": list(color), "alignment": align}


def button(method, target=""):
    return {"type": "Button", "onClick": [{"target": target, "method": method}]}


def text_node(name, pos, size, font=20, color=(1, 1, 1, 1), align="MiddleCenter", text="", anchor=(0.5, 0.5)):
    return node(name, rect(pos, size, anchor, pivot=anchor), [label(font, color, align, text)])


def vertical(spacing=8):
    return {"type": "VerticalLayoutGroup", "spacing": spacing, "childForceExpandWidth": False,
            "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False,
            "childAlignment": "UpperCenter"}


def horizontal(spacing=12):
    return {"type": "HorizontalLayoutGroup", "spacing": spacing, "childAlignment": "MiddleCenter",
            "childForceExpandWidth": False, "childForceExpandHeight": False}


def fitter():
    return {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}


def write(path, tree):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


def scene_ui():
    return node("EventSceneUI", FULL, [{"type": "Canvas", "sortingOrder": 5}, {"type": "GraphicRaycaster"},
                                       {"type": "EventSceneUI"}])


def main_panel():
    def group(name, title_color):
        return [node("Head" + name, rect(size=(1040, 40)),
                     [{"type": "LayoutElement", "preferredWidth": 1040, "preferredHeight": 40}],
                     [node("Label", rect(size=(1040, 40)), [label(24, title_color, "MiddleLeft")])], active=False),
                node(name + "Banner", rect(size=(1040, 0)), [vertical(10), fitter()])]

    content = group("Curr", (1, 0.85, 0.3, 1)) + group("Wait", (0.6, 0.8, 1, 1)) + group("End", (0.7, 0.7, 0.7, 1))
    return node("EventMainSceneUI", FULL,
                [{"type": "EventMainSceneUI", "noneEventGroup": "None", "eventGroup": "Events",
                  "go_CurrBanner": "Events/Content/CurrBanner", "go_WaitBanner": "Events/Content/WaitBanner",
                  "go_EndBanner": "Events/Content/EndBanner", "go_Content": "Events/Content",
                  "go_Head": [{"object": "Events/Content/HeadWait"}, {"object": "Events/Content/HeadCurr"},
                              {"object": "Events/Content/HeadEnd"}],
                  "label_NoneEvent": "None/Label", "label_CurrEvent": "Events/Content/HeadCurr/Label",
                  "label_WaitEvent": "Events/Content/HeadWait/Label",
                  "label_EndEvent": "Events/Content/HeadEnd/Label"}],
                [node("BG", FULL, [image((0.07, 0.09, 0.14, 1))]),
                 node("None", FULL, [], [text_node("Label", (0, 0), (900, 60), 28, (0.8, 0.8, 0.8, 1))],
                      active=False),
                 node("Events", FULL, [], [
                     node("Content", rect((0, -90), (1040, 0), (0.5, 1), pivot=(0.5, 1)), [vertical(8), fitter()],
                          content)], active=False)])


BANNER_COLORS = {"Banner_Victory": (0.45, 0.16, 0.14, 1), "Banner_Quest": (0.14, 0.3, 0.45, 1),
                 "Banner_Season": (0.18, 0.4, 0.2, 1), "Banner_Slot": (0.42, 0.3, 0.1, 1)}


def banner(name, color):
    return node(name, rect(size=(1040, 110)),
                [{"type": "LayoutElement", "preferredWidth": 1040, "preferredHeight": 110}, button("OnClickBanner"),
                 {"type": "EventBannerItemUI", "sprite_Banner": "Picture", "atals_State": "State/Icon",
                  "label_Title": "Title", "label_Desc": "Desc", "label_Timer": "Timer/Text",
                  "label_State": "State/Text", "go_Timer": "Timer", "stateGroup": "State"}],
                [node("Picture", FULL, [texture(color, True)]),
                 text_node("Title", (30, -14), (700, 40), 30, (1, 1, 1, 1), "MiddleLeft", anchor=(0, 1)),
                 text_node("Desc", (30, -60), (760, 40), 20, (0.9, 0.9, 0.9, 1), "UpperLeft", anchor=(0, 1)),
                 node("Timer", rect((-20, 20), (300, 36), (1, 0), pivot=(1, 0)), [image((0, 0, 0, 0.5))],
                      [node("Text", FULL, [label(18, (1, 0.9, 0.5, 1))])]),
                 node("State", rect((-20, 20), (220, 44), (1, 0), pivot=(1, 0)), [image((0, 0, 0, 0.6))],
                      [node("Icon", rect((-80, 0), (32, 32)), [image((1, 1, 1, 1)), {"type": "AtlasImage"}]),
                       node("Text", rect((20, 0), (150, 40)), [label(20, (0.6, 1, 0.6, 1))])], active=False)])


def resc_icon():
    return node("EventRescUI", rect(size=(110, 110)),
                [{"type": "EventRescUI", "goBG": "BG", "rescItem": "Icon", "txt_Cnt": "Count/Text",
                  "goCount": "Count", "goInfo": "Info"},
                 {"type": "LayoutElement", "preferredWidth": 110, "preferredHeight": 110}],
                [node("BG", FULL, [image((0.22, 0.22, 0.3, 1)), {"type": "AtlasImage"}]),
                 node("Icon", rect((0, 8), (80, 80)), [{"type": "ItemRescUI"}]),
                 node("Count", rect((0, 4), (0, 24), (0, 0), (1, 0), (0.5, 0)), [image((0, 0, 0, 0.6))],
                      [node("Text", FULL, [label(17)])]),
                 node("Info", rect((-6, -6), (24, 24), (1, 1), pivot=(1, 1)), [image((0.3, 0.6, 1, 1), True),
                                                                                button("OnClickItemInfo")],
                      [node("Text", FULL, [label(16, text="i")])], active=False)])


def box_frame(size, title_color):
    return [node("Dim", FULL, [image((0, 0, 0, 0.6), True)]),
            node("Frame", rect(size=size), [image((0.11, 0.13, 0.19, 1), True)]),
            node("Banner", rect((0, size[1] / 2 - 90), (size[0] - 40, 140)),
                 [texture((0.3, 0.22, 0.2, 1))]),
            text_node("Title", (0, size[1] / 2 - 50), (size[0] - 80, 44), 30, title_color),
            text_node("Detail", (0, size[1] / 2 - 120), (size[0] - 80, 60), 18, (0.9, 0.9, 0.9, 1)),
            node("Timer", rect((0, size[1] / 2 - 180), (360, 32)), [image((0, 0, 0, 0.5))],
                 [node("Text", FULL, [label(18, (1, 0.9, 0.5, 1))])]),
            node("Close", rect((size[0] / 2 - 30, size[1] / 2 - 30), (44, 44)),
                 [image((0.5, 0.2, 0.2, 1), True), button("OnClickClose")], [node("X", FULL, [label(24, text="X")])])]


def victory_box():
    tickets = [node("Ticket%d" % i, rect(size=(48, 48)),
                    [image((1, 1, 1, 1)), {"type": "AtlasImage", "atlas": "Event"},
                     {"type": "LayoutElement", "preferredWidth": 48, "preferredHeight": 48}]) for i in range(5)]
    children = box_frame((960, 720), (1, 0.85, 0.3, 1)) + [
        node("Rewards", rect((0, 40), (900, 130)), [horizontal(10)]),
        text_node("RewardCaption", (0, -60), (600, 32), 22, (1, 0.85, 0.3, 1)),
        node("Selected", rect((0, -140), (110, 110))),
        node("Tickets", rect((0, -230), (400, 52)), [horizontal(12)], tickets),
        node("Start", rect((0, -310), (300, 64)), [image((0.2, 0.5, 0.25, 1), True), button("OnClickSearch")],
             [node("Text", FULL, [label(26)])]),
        node("Reset", rect((0, -310), (300, 64)), [image((0.55, 0.35, 0.1, 1), True), button("OnClickReset")],
             [node("Text", rect((0, 12), (300, 32)), [label(22)]),
              node("CostIcon", rect((-40, -14), (26, 26)), [image((1, 0.85, 0.2, 1)), {"type": "AtlasImage"}]),
              node("Cost", rect((20, -14), (120, 26)), [label(20, align="MiddleLeft")])], active=False)]
    return node("EventVictoryBoxUI", FULL,
                [{"type": "EventVictoryBoxUI", "sprite_LBanner": "Banner", "label_Title": "Title",
                  "label_Detail": "Detail", "timerGroup": "Timer", "label_Timer": "Timer/Text",
                  "label_Reward": "RewardCaption", "label_GameStart": "Start/Text",
                  "label_InitChallenge": "Reset/Text", "go_Reward": "Rewards", "goSelectItem": "Selected",
                  "ticketItemUI": [{"root": "Tickets/Ticket%d" % i, "atlas_Ticket": "Tickets/Ticket%d" % i}
                                   for i in range(5)],
                  "button_GameStart": "Start", "button_InitChallenge": "Reset", "sprite_ResetCost": "Reset/CostIcon",
                  "label_ResetCost": "Reset/Cost"}], children)


def victory_row():
    return node("EventVictoryRewardItemUI", rect(size=(160, 120)),
                [{"type": "EventVictoryRewardItemUI", "sprite_Bar": "Bar", "rewardAtlas": "State",
                  "recvGroup": "Taken", "enableGroup": "Enable", "selectGroup": "Select"},
                 {"type": "LayoutElement", "preferredWidth": 160, "preferredHeight": 120}, button("OnClickItem")],
                [node("Select", rect(size=(160, 120)), [image((1, 0.85, 0.3, 1))], active=False),
                 node("Cell", rect(size=(150, 110)), [image((0.2, 0.22, 0.3, 1), True)]),
                 node("Bar", rect((0, -48), (150, 10)), [image((1, 1, 1, 1))]),
                 node("State", rect((0, 6), (60, 60)), [image((1, 1, 1, 1)), {"type": "AtlasImage", "atlas": "Event"}], active=False),
                 node("Taken", rect((0, 6), (140, 36)), [image((0.1, 0.3, 0.1, 0.8))],
                      [node("Text", FULL, [label(18, (0.6, 1, 0.6, 1), text="TAKEN")])], active=False),
                 node("Enable", rect((0, 6), (140, 40)), [image((0.8, 0.5, 0.1, 1), True), button("OnClickRecv")],
                      [node("Text", FULL, [label(18, text="TAKE")])], active=False)])


def reset_cost():
    return node("EventResetCostUI", rect(size=(520, 160)),
                [{"type": "EventResetCostUI", "label_Message": "Message", "sprite_Cost": "CostIcon",
                  "label_Cost": "Cost"}],
                [text_node("Message", (0, 30), (500, 60), 22),
                 node("CostIcon", rect((-50, -40), (32, 32)), [image((1, 0.85, 0.2, 1)), {"type": "AtlasImage"}]),
                 text_node("Cost", (20, -40), (120, 36), 24, (1, 0.9, 0.4, 1), "MiddleLeft")])


def moved(nodes, changes):
    """The frame's nodes with some placed by hand: name -> (position, size or None)."""
    for n in nodes:
        if n["name"] in changes:
            pos, size = changes[n["name"]]
            n["rect"]["anchoredPosition"] = list(pos)
            if size:
                n["rect"]["sizeDelta"] = list(size)
    return nodes


def quest_box():
    # The frame is shorter than the common box so it fits the screen under the top bar.
    frame = moved(box_frame((960, 760), (0.6, 0.85, 1, 1)),
                  {"Frame": ((0, 0), (960, 712)), "Banner": ((0, 286), None), "Title": ((0, 326), None),
                   "Close": ((450, 322), None)})
    children = frame + [
        text_node("BoxTitle", (-300, 326), (300, 40), 24, (1, 1, 1, 1)),
        # The quests scroll inside their box, clipped to it, above the final reward.
        node("Scroll", rect((0, -10), (900, 360)),
             [image((0.08, 0.09, 0.13, 1), True), {"type": "RectMask2D"},
              {"type": "ScrollRect", "content": "Scroll/Content", "horizontal": False, "vertical": True}],
             [node("Content", rect((0, 0), (900, 0), (0.5, 1), pivot=(0.5, 1)), [vertical(6), fitter()])]),
        node("Final", rect((0, -290), (900, 130)), [image((0.16, 0.18, 0.26, 1)), button("OnClickEventComplete")],
             [text_node("Caption", (-300, 40), (260, 32), 22, (1, 0.85, 0.3, 1)),
              node("Item", rect((-330, -15), (110, 110))),
              text_node("Name", (40, 0), (460, 36), 22, (1, 1, 1, 1), "MiddleLeft"),
              node("New", rect((330, 0), (120, 44)), [image((0.8, 0.5, 0.1, 1))],
                   [node("Text", FULL, [label(18, text="TAKE")])], active=False),
              node("Clear", rect((330, 0), (120, 44)), [image((0.1, 0.3, 0.1, 0.8))],
                   [node("Text", FULL, [label(18, (0.6, 1, 0.6, 1), text="DONE")])], active=False)])]
    return node("EventQuestBoxUI", FULL,
                [{"type": "EventQuestBoxUI", "label_BoxTitle": "BoxTitle", "label_Title": "Title",
                  "label_Detail": "Detail", "timerGroup": "Timer", "label_Timer": "Timer/Text",
                  "sprite_LBanner": "Banner", "label_FinalReward": "Final/Caption",
                  "finalRewardNewGroup": "Final/New", "gofinalItem": "Final/Item", "label_FianlItem": "Final/Name",
                  "finalClearGroup": "Final/Clear", "go_QuestList": "Scroll/Content",
                  "go_Content": "Scroll/Content"}], children)


def quest_row():
    lines = [node("L%d" % i, rect(((i - 2) * 64, 0), (56, 8)), [image((1, 0.85, 0.3, 1))]) for i in range(5)]
    return node("EventQuestListItemUI", rect(size=(880, 110)),
                [{"type": "EventQuestListItemUI", "label_Desc": "Desc", "label_Progress": "Progress",
                  "slider_Progress": "Gauge", "lineGroup": "Lines",
                  "sprite_Line": [{"object": "Lines/L%d" % i} for i in range(5)], "goRewardItem": "Reward",
                  "newGroup": "New", "clearGroup": "Clear"},
                 {"type": "LayoutElement", "preferredWidth": 880, "preferredHeight": 110}],
                [node("BG", FULL, [image((0.18, 0.2, 0.28, 1))]),
                 text_node("Desc", (150, -12), (520, 36), 22, (1, 1, 1, 1), "MiddleLeft", anchor=(0, 1)),
                 node("Gauge", rect((430, -70), (520, 16), (0, 1)),
                      [{"type": "Slider", "minValue": 0, "maxValue": 1, "fillRect": "Gauge/Fill",
                        "interactable": False}, image((0.1, 0.1, 0.12, 1))],
                      [node("Fill", FULL, [image((0.3, 0.75, 0.4, 1))])]),
                 node("Lines", rect((430, -92), (330, 10), (0, 1)), [], lines, active=False),
                 text_node("Progress", (-150, -12), (140, 32), 20, (1, 0.9, 0.5, 1), anchor=(1, 1)),
                 node("Reward", rect((80, 0), (100, 100), (0, 0.5))),
                 node("New", rect((-70, -10), (110, 44), (1, 0.5)), [image((0.8, 0.5, 0.1, 1), True),
                                                                    button("OnClickRecvItem")],
                      [node("Text", FULL, [label(18, text="TAKE")])], active=False),
                 node("Clear", rect((-70, -10), (110, 44), (1, 0.5)), [image((0.1, 0.3, 0.1, 0.8))],
                      [node("Text", FULL, [label(18, (0.6, 1, 0.6, 1), text="DONE")])], active=False)])


def slot_item():
    return node("SlotItemUI", rect(size=(150, 170)),
                [{"type": "SlotItemUI", "itemUI": "Icon", "label_ItemName": "Name", "label_ItemValue": "Count",
                  "label_HaveItemValue": "Have/Text", "haveGroup": "Have", "img_ItemBG": "BG"},
                 {"type": "LayoutElement", "preferredWidth": 150, "preferredHeight": 170}],
                [node("Frame", FULL, [image((0.16, 0.12, 0.22, 1))]),
                 node("BG", rect((0, 20), (110, 110)), [image((0.3, 0.26, 0.4, 1)), {"type": "AtlasImage"}]),
                 node("Icon", rect((0, 20), (90, 90)), [{"type": "ItemRescUI"}]),
                 text_node("Count", (0, -42), (140, 24), 18, (1, 0.9, 0.5, 1)),
                 text_node("Name", (0, -66), (140, 24), 16),
                 node("Have", rect((-6, -6), (70, 26), (1, 1), pivot=(1, 1)), [image((0.7, 0.2, 0.2, 1))],
                      [node("Text", FULL, [label(15)])], active=False)])


def slot_box():
    def spin(name, color, caption, disabled):
        return node(name, rect((0, -300), (320, 70)), [image(color, True), button("OnClickSpin")],
                    [node("Price", rect(size=(320, 70)), [label(26)]),
                     node("Closed", rect(size=(320, 70)), [label(22, (0.7, 0.7, 0.7, 1))], active=False)]
                    + ([node("Free", rect(size=(320, 70)), [label(26)])] if caption else []), active=False)
    return node("SlotEventBoxUI", FULL,
                [{"type": "SlotEventBoxUI", "texture_BG": "BG", "label_Desc": "Desc", "label_ListView": "List/Text",
                  "label_RemainCount": "Remain", "label_SlotTimer": "SlotTimer", "label_EventTimer": "EventTime/Text",
                  "img_RemainTime": "EventTime", "label_Gold": "Gold/Price", "label_Dia": "Dia/Price",
                  "label_Free": "Free/Free", "Label_DisabelGold": "Gold/Closed", "Label_DisabelDia": "Dia/Closed",
                  "Label_DisabelFree": "Free/Closed", "btnGold": "Gold", "btnDia": "Dia", "btnFree": "Free",
                  "uiListGroup": "Strip", "uiRewardGroup": "Stack"}],
                [node("Dim", FULL, [image((0, 0, 0, 0.6), True)]),
                 node("BG", rect(size=(980, 760)), [texture((0.2, 0.12, 0.3, 1), True)]),
                 text_node("Desc", (0, 330), (900, 40), 28, (1, 0.85, 0.3, 1)),
                 node("EventTime", rect((0, 285), (420, 32)), [image((0, 0, 0, 0.5))],
                      [node("Text", FULL, [label(18, (1, 0.9, 0.5, 1))])]),
                 node("Strip", rect((0, 140), (900, 200)),
                      [{"type": "SlotListGroupUI", "texture_BG": "Strip/BG", "goRoot": "Strip/Mask/Content"}],
                      [node("BG", FULL, [texture((0.12, 0.08, 0.18, 1))]),
                       node("Mask", FULL, [{"type": "RectMask2D"}], [node("Content", rect((0, 0), (900, 190), (0.5, 1), pivot=(0.5, 1)),
                                                    [horizontal(8)])])]),
                 node("Stack", rect((0, -80), (900, 150)),
                      [{"type": "SlotRewardGroupUI", "uiSlider": "Stack/Gauge", "label_Reward": "Stack/Text",
                        "goRoot": "Stack/Icons", "texture_BG": "Stack/BG"}],
                      [node("BG", FULL, [texture((0.12, 0.08, 0.18, 1))]),
                       node("Gauge", rect((0, 10), (760, 18)),
                            [{"type": "Slider", "minValue": 0, "maxValue": 1, "fillRect": "Stack/Gauge/Fill",
                              "interactable": False}, image((0.08, 0.08, 0.1, 1))],
                            [node("Fill", FULL, [image((0.9, 0.6, 0.2, 1))])]),
                       node("Icons", rect((0, 50), (760, 60))),
                       text_node("Text", (0, -40), (400, 30), 20)]),
                 text_node("SlotTimer", (-300, -220), (360, 30), 18, (0.8, 0.8, 0.9, 1)),
                 text_node("Remain", (300, -220), (360, 30), 18, (0.8, 0.8, 0.9, 1)),
                 spin("Free", (0.2, 0.5, 0.25, 1), True, True),
                 spin("Gold", (0.55, 0.45, 0.1, 1), False, True),
                 spin("Dia", (0.2, 0.35, 0.6, 1), False, True),
                 node("List", rect((380, -300), (160, 56)), [image((0.3, 0.3, 0.4, 1), True),
                                                             button("OnClickListView")],
                      [node("Text", FULL, [label(20)])]),
                 node("Close", rect((460, 350), (44, 44)), [image((0.5, 0.2, 0.2, 1), True), button("OnClose")],
                      [node("X", FULL, [label(24, text="X")])])])


def slot_reward_icon():
    return node("SlotRewardItemUI", rect(size=(60, 60)),
                [{"type": "SlotRewardItemUI", "label_Count": "Count", "img_Icon": "Icon", "fx_Icon": "Fx"},
                 button("OnClickItem")],
                [node("Fx", rect(size=(68, 68)), [image((1, 0.85, 0.3, 0.8))], active=False),
                 node("Icon", rect(size=(56, 56)), [image((1, 1, 1, 1), True), {"type": "AtlasImage"}]),
                 text_node("Count", (0, -44), (80, 24), 16)])


def slot_reward_box():
    # The package's contents as the shop's package boxes list them: money, then up to four lines.
    lines = [node("Line%d" % i, rect((0, 36 - 30 * i), (480, 28)), [],
                  [node("Icon", rect((-220, 0), (24, 24)), [image((1, 1, 1, 1))]),
                   text_node("Name", (-40, 0), (300, 28), 18, align="MiddleLeft"),
                   text_node("Count", (180, 0), (100, 28), 18, align="MiddleRight")], active=False)
             for i in range(4)]
    contents = node("Contents", rect((0, -90), (500, 170)), [image((0.08, 0.1, 0.14, 1))],
                    [text_node("Heading", (0, 66), (480, 28), 18, (1, 0.85, 0.3, 1)),
                     node("Money", rect((0, 36), (480, 28)), [],
                          [text_node("Gold", (-120, 0), (220, 28), 18, (1, 0.85, 0.3, 1)),
                           text_node("Cash", (120, 0), (220, 28), 18, (0.5, 0.8, 1, 1))]),
                     node("Lines", rect((0, -30), (480, 120)), [], lines)])
    sub_items = {"label_GoldValue": "Frame/Contents/Money/Gold", "label_CashValue": "Frame/Contents/Money/Cash",
                 "label_SubItemListDesc": "Frame/Contents/Heading",
                 "subItems": [{"root": "Frame/Contents/Lines/Line%d" % i,
                               "label_ItemName": "Frame/Contents/Lines/Line%d/Name" % i,
                               "label_ItemCount": "Frame/Contents/Lines/Line%d/Count" % i,
                               "sprite_ItemIcon": "Frame/Contents/Lines/Line%d/Icon" % i} for i in range(4)]}
    return node("SlotRewardBoxUI", FULL,
                [{"type": "SlotRewardBoxUI", "label_BoxTitle": "Frame/Title", "label_PackageName": "Frame/Name",
                  "label_PackageDesc": "Frame/Desc", "label_Take": "Frame/Take/Text",
                  "uiItemResc_PackageIcon": "Frame/Icon", "btn_Take": "Frame/Take", "uiSubItemInfo": sub_items}],
                [node("Dim", FULL, [image((0, 0, 0, 0.6), True), button("OnClose")]),
                 node("Frame", rect(size=(560, 600)), [image((0.11, 0.13, 0.19, 1), True)],
                      [text_node("Title", (0, 260), (500, 40), 26, (1, 0.85, 0.3, 1)),
                       node("Icon", rect((0, 160), (120, 120)), [{"type": "ItemRescUI"}]),
                       text_node("Name", (0, 70), (500, 32), 22),
                       text_node("Desc", (0, 25), (500, 50), 18, (0.85, 0.85, 0.85, 1)),
                       contents,
                       node("Take", rect((0, -250), (240, 60)), [image((0.8, 0.5, 0.1, 1), True),
                                                                  button("OnClickTake")],
                            [node("Text", FULL, [label(24)])])])])


def slot_reels():
    def reel(name, x):
        return node(name, rect((x, 0), (170, 900)), [vertical(6)],
                    [node("Item%d" % i, rect(size=(150, 170)), [], [slot_item()]) for i in range(10)])
    tree = node("EffectSlotEventAniUI", FULL,
                [{"type": "EffectSlotEventAniUI", "texture_BG": "BG",
                  "arrayItem_A": [{"object": "Window/ReelA/Item%d/SlotItemUI" % i} for i in range(10)],
                  "arrayItem_B": [{"object": "Window/ReelB/Item%d/SlotItemUI" % i} for i in range(10)],
                  "fx_Normal": "Normal", "fx_Special": "Special"}, button("OnClose")],
                [node("BG", FULL, [texture((0.05, 0.03, 0.08, 0.9), True)]),
                 node("Window", rect((0, 480), (420, 1900)), [], [reel("ReelA", -100), reel("ReelB", 100)]),
                 node("Normal", rect((0, 0), (460, 190)), [image((1, 1, 1, 0.25))], active=False),
                 node("Special", rect((0, 0), (460, 190)), [image((1, 0.8, 0.2, 0.4))], active=False)])
    return tree


def seasonal_box():
    # The cook and his track marks are drawn by gen_mark_art.py.
    def marks(sprite):
        return [image((1, 1, 1, 1)), {"type": "AtlasImage", "atlas": "Marks", "spriteName": sprite}]
    motions = [node("Motion%d" % i, rect((0, 0), (200, 200)), marks("CHEF_%d" % i), active=False) for i in range(5)]

    def mark(name, pos, active=True):
        return node(name, rect(pos, (36, 36)), marks("STEP_" + name.upper()), active=active)
    chef = node("Chef", rect((0, 60), (420, 260)),
                [{"type": "SeasonalChefMotionUI",
                  "lstMotions": [{"object": "Chef/Motions/Motion%d" % i} for i in range(5)],
                  "sprite_NorDimIcon": "Chef/Nor/Dim", "sprite_NorDoneIcon": "Chef/Nor/Done",
                  "sprite_NorLockIcon": "Chef/Nor/Lock", "sprite_NorArrowIcon": "Chef/Nor/Arrow",
                  "sprite_SpcDimIcon": "Chef/Spc/Dim", "sprite_SpcDoneIcon": "Chef/Spc/Done",
                  "sprite_SpcLockIcon": "Chef/Spc/Lock", "sprite_SpcArrowIcon": "Chef/Spc/Arrow"},
                 image((1, 1, 1, 0), True), button("OnClickRewardMenu", "Chef")],
                [node("Motions", rect(size=(200, 200)), [], motions),
                 node("Nor", rect((-170, 0), (60, 200)), [image((1, 1, 1, 0), True), button("OnClickAutoNormal", "Chef")],
                      [mark("Dim", (0, 40)), mark("Arrow", (0, 40), False), mark("Done", (0, -10), False),
                       mark("Lock", (0, -60))]),
                 node("Spc", rect((170, 0), (60, 200)), [image((1, 1, 1, 0), True), button("OnClickAutoSpecial", "Chef")],
                      [mark("Dim", (0, 40)), mark("Arrow", (0, 40), False), mark("Done", (0, -10), False),
                       mark("Lock", (0, -60))])])
    return node("SeasonalEventBoxUI", FULL,
                [{"type": "SeasonalEventBoxUI", "tex_EventBG": "BG", "sprite_NotiIcon": "Noti",
                  "label_TakeCount": "Noti/Text", "timerGroup": "Timer", "timerUI": "Timer/Text",
                  "uiChefMotion": "Chef",
                  "uiGaugeGroup": {"slider_Point": "Gauge/Bar", "label_SituationValue": "Gauge/Value",
                                   "label_CurrStepNo": "Gauge/Curr", "label_NextStepNo": "Gauge/Next",
                                   "sprite_NextIcon": "Gauge/NextIcon", "goRootAddPoint": "Gauge/AddPoint"},
                  "uiBottomGroup": {"label_EventTitle": "Title", "label_EventDesc": "Desc",
                                    "button_NorAction": "Normal", "itemResc_NorIcon": "Normal/Icon",
                                    "label_NorCost": "Normal/Cost", "button_SpcAction": "Special",
                                    "sprite_SpcIcon": "Special/Icon", "label_SpcCost": "Special/Cost"}}],
                [node("Dim", FULL, [image((0, 0, 0, 0.6), True)]),
                 node("BG", rect(size=(980, 760)), [texture((0.15, 0.3, 0.18, 1), True)]),
                 text_node("Title", (0, 330), (900, 44), 30, (1, 0.85, 0.3, 1)),
                 text_node("Desc", (0, 283), (900, 48), 18, (0.9, 0.9, 0.9, 1)),
                 node("Timer", rect((0, 245), (380, 30)), [image((0, 0, 0, 0.5))],
                      [node("Text", FULL, [label(18, (1, 0.9, 0.5, 1))])]),
                 chef,
                 node("Noti", rect((200, 180), (40, 40)), [image((0.8, 0.2, 0.2, 1))],
                      [node("Text", FULL, [label(20)])], active=False),
                 node("Gauge", rect((0, -130), (860, 90)), [],
                      [text_node("Curr", (-380, 20), (140, 30), 20, (1, 0.9, 0.5, 1)),
                       node("Bar", rect((0, 20), (560, 22)),
                            [{"type": "Slider", "minValue": 0, "maxValue": 1, "fillRect": "Gauge/Bar/Fill",
                              "interactable": False}, image((0.08, 0.1, 0.08, 1))],
                            [node("Fill", FULL, [image((0.95, 0.6, 0.2, 1))])]),
                       node("NextIcon", rect((330, 20), (30, 30)), [image((1, 0.85, 0.3, 1))]),
                       text_node("Next", (400, 20), (140, 30), 20, (1, 0.9, 0.5, 1)),
                       text_node("Value", (0, -20), (300, 30), 20),
                       node("AddPoint", rect((0, 50), (0, 0)))]),
                 node("Normal", rect((-200, -270), (320, 90)), [image((0.25, 0.45, 0.25, 1), True),
                                                                button("OnClickNormalAction")],
                      [node("Icon", rect((-100, 0), (70, 70)), [{"type": "ItemRescUI"}]),
                       node("Cost", rect((40, 0), (180, 40)), [label(24)])]),
                 node("Special", rect((200, -270), (320, 90)), [image((0.55, 0.4, 0.1, 1), True),
                                                                button("OnClickSpecialAction")],
                      [node("Icon", rect((-100, 0), (50, 50)), [image((1, 0.85, 0.2, 1)), {"type": "AtlasImage"}]),
                       node("Cost", rect((40, 0), (180, 40)), [label(24)])]),
                 node("Close", rect((460, 350), (44, 44)), [image((0.5, 0.2, 0.2, 1), True), button("OnClose")],
                      [node("X", FULL, [label(24, text="X")])])])


def seasonal_add_point():
    # Rises from the gauge for a second, then removes itself.
    return node("SeasonalEventAddPointItemUI", rect(size=(120, 48)),
                [{"type": "SeasonalEventAddPointItemUI", "sprite_AddPoint": ""},
                 image((1, 0.85, 0.3, 1)), {"type": "AtlasImage"},
                 {"type": "TweenAnimation", "id": "AddPoint", "animationType": "LocalMove", "endValue": [0, 60, 0],
                  "duration": 1.0, "ease": "OutQuad", "autoPlay": True,
                  "onComplete": [{"target": "", "method": "OnDestorySelf"}]}])


def seasonal_menu_row():
    def track(name, x):
        return node(name, rect((x, 0), (330, 90)), [{"type": "CanvasGroup"}],
                    [node("BG", rect((-120, 0), (80, 80)), [image((0.3, 0.3, 0.2, 1)), {"type": "AtlasImage"}]),
                     node("Icon", rect((-120, 0), (70, 70)), [{"type": "ItemRescUI"}]),
                     node("Detail", rect((-90, 30), (22, 22)), [image((0.3, 0.6, 1, 1))], active=False),
                     node("Count", rect((-20, -20), (120, 30)), [], [node("Text", FULL, [label(18)])]),
                     node("Take", rect((90, 0), (110, 44)), [image((0.8, 0.5, 0.1, 1), True),
                                                            button("OnClick%sTake" % ("Normal" if x < 0 else "Special"))],
                          [node("Text", FULL, [label(18)])], active=False),
                     node("Complete", rect((90, 0), (110, 44)), [image((0.1, 0.3, 0.1, 0.8))],
                          [node("Text", FULL, [label(18, (0.6, 1, 0.6, 1), text="DONE")])], active=False),
                     node("Lock", rect((90, 0), (110, 44)), [image((0.3, 0.1, 0.1, 0.9))],
                          [node("Text", FULL, [label(18, (0.9, 0.6, 0.6, 1), text="LOCKED")])], active=False)])
    def refs(name):
        return {"itemCanvasGroup": name, "sprite_ItemBG": name + "/BG", "itemResc_Icon": name + "/Icon",
                "button_Detail": name + "/Detail", "rootItemCount": name + "/Count",
                "label_ItemCount": name + "/Count/Text", "label_TakeDesc": name + "/Take/Text",
                "sprite_TakeIcon": name + "/Take", "sprite_Complete": name + "/Complete",
                "sprite_LockIcon": name + "/Lock"}
    return node("SeasonalEventMenuRewardItemUI", rect(size=(860, 100)),
                [{"type": "SeasonalEventMenuRewardItemUI", "label_StepNo": "Step", "sprite_StepBG": "BG",
                  "uiNormalReward": refs("Normal"), "uiSpecialReward": refs("Special")},
                 {"type": "LayoutElement", "preferredWidth": 860, "preferredHeight": 100}],
                [node("BG", FULL, [image((0.18, 0.2, 0.26, 1)), {"type": "AtlasImage"}]),
                 text_node("Step", (-370, 0), (110, 40), 22, (1, 0.85, 0.3, 1)),
                 track("Normal", -110), track("Special", 250)])


def seasonal_menu():
    return node("SeasonalEventMenuBoxUI", FULL,
                [{"type": "SeasonalEventMenuBoxUI", "label_boxTitle": "Title", "label_NorDesc": "Head/Normal",
                  "label_SpcDesc": "Head/Special", "rootContents": "Scroll/Content",
                  "uiTitleGroup": {"label_Title": "Buy/Title", "label_Desc": "Buy/Desc",
                                   "button_SpecialBuy": "Buy/Button", "label_SpecialBuy": "Buy/Button/Text",
                                   "sprite_BuyComplete": "Buy/Done", "label_BuyComplete": "Buy/Done/Text"}}],
                [node("Dim", FULL, [image((0, 0, 0, 0.6), True)]),
                 node("Frame", rect(size=(940, 760)), [image((0.11, 0.13, 0.19, 1), True)]),
                 text_node("Title", (0, 340), (600, 44), 30, (1, 0.85, 0.3, 1)),
                 node("Buy", rect((0, 255), (880, 110)), [image((0.2, 0.16, 0.1, 1))],
                      [text_node("Title", (-230, 25), (380, 34), 22, (1, 0.85, 0.3, 1)),
                       text_node("Desc", (-230, -20), (400, 50), 16, (0.9, 0.9, 0.9, 1)),
                       node("Button", rect((280, 0), (220, 60)), [image((0.6, 0.3, 0.1, 1), True),
                                                                  button("OnClickSpecialBuy")],
                            [node("Text", FULL, [label(22)])]),
                       node("Done", rect((280, 0), (220, 60)), [image((0.1, 0.3, 0.1, 0.8))],
                            [node("Text", FULL, [label(22, (0.6, 1, 0.6, 1))])], active=False)]),
                 node("Head", rect((0, 180), (880, 30)), [],
                      [text_node("Normal", (-110, 0), (200, 30), 20), text_node("Special", (250, 0), (200, 30), 20)]),
                 node("Scroll", rect((0, -120), (880, 560)), [image((0.08, 0.09, 0.13, 1))],
                      [node("Content", rect((0, 0), (880, 0), (0.5, 1), pivot=(0.5, 1)), [vertical(4), fitter()])]),
                 node("Close", rect((440, 350), (44, 44)), [image((0.5, 0.2, 0.2, 1), True), button("OnClose")],
                      [node("X", FULL, [label(24, text="X")])])])


def slot_view_item():
    return node("SlotViewItem", rect(size=(800, 90)),
                [{"type": "SlotViewItem", "label_RareName": "Rare", "label_NormalName": "Normal",
                  "label_Percent": "Chance/Text", "label_ItemValue": "Count", "img_BG": "BG", "img_ItemBG": "ItemBG",
                  "img_ProbabilityBG": "Chance", "btn_Detail": "Detail", "itemUI": "Icon"},
                 {"type": "LayoutElement", "preferredWidth": 800, "preferredHeight": 90}],
                [node("BG", FULL, [image((0.18, 0.2, 0.28, 1)), {"type": "AtlasImage"}]),
                 node("ItemBG", rect((-340, 0), (80, 80)), [image((0.3, 0.26, 0.4, 1)), {"type": "AtlasImage"}]),
                 node("Icon", rect((-340, 0), (70, 70)), [{"type": "ItemRescUI"}]),
                 text_node("Rare", (-120, 10), (300, 30), 22, (1, 0.8, 0.3, 1), "MiddleLeft"),
                 text_node("Normal", (-120, 10), (300, 30), 22, (1, 1, 1, 1), "MiddleLeft"),
                 text_node("Count", (-120, -22), (300, 26), 18, (0.8, 0.8, 0.8, 1), "MiddleLeft"),
                 node("Chance", rect((250, 0), (160, 50)), [dict(image((1, 1, 1, 1)), imageType="Sliced"), {"type": "AtlasImage"}],
                      [node("Text", FULL, [label(22, (1, 0.9, 0.5, 1))])]),
                 node("Detail", rect((360, 0), (40, 40)), [image((0.3, 0.6, 1, 1), True), button("OnClickDetail")],
                      [node("Text", FULL, [label(18, text="i")])], active=False)])


def slot_list_box():
    return node("SlotListViewBoxUI", FULL,
                [{"type": "SlotListViewBoxUI", "label_Close": "Close/Text", "itemRoot": "Scroll/Content"}],
                [node("Dim", FULL, [image((0, 0, 0, 0.6), True)]),
                 node("Frame", rect(size=(860, 760)), [image((0.11, 0.13, 0.19, 1), True)]),
                 # The prizes scroll, clipped to their frame above the close button.
                 node("Scroll", rect((0, 30), (820, 620)),
                      [image((0.08, 0.09, 0.13, 1), True), {"type": "RectMask2D"},
                       {"type": "ScrollRect", "content": "Scroll/Content", "horizontal": False, "vertical": True}],
                      [node("Content", rect((0, 0), (820, 0), (0.5, 1), pivot=(0.5, 1)), [vertical(4), fitter()])]),
                 node("Close", rect((0, -330), (220, 60)), [image((0.4, 0.2, 0.2, 1), True), button("OnClose")],
                      [node("Text", FULL, [label(22)])])])


def main():
    write("Event/EventSceneUI.json", scene_ui())
    write("Event/EventMainSceneUI.json", main_panel())
    for name, color in BANNER_COLORS.items():
        write("EventBanner/%s.json" % name, banner(name, color))
    write("Common/IconResc/EventRescUI.json", resc_icon())
    write("Event/EventVictoryBoxUI.json", victory_box())
    write("Event/EventVictoryRewardItemUI.json", victory_row())
    write("Event/EventResetCostUI.json", reset_cost())
    write("Event/EventQuestBoxUI.json", quest_box())
    write("Event/EventQuestListItemUI.json", quest_row())
    write("SlotEvent/SlotItemUI.json", slot_item())
    write("SlotEvent/SlotEventBoxUI.json", slot_box())
    write("SlotEvent/SlotRewardItemUI.json", slot_reward_icon())
    write("SlotEvent/SlotRewardBoxUI.json", slot_reward_box())
    write("SlotEvent/EffectSlotEventAniUI.json", slot_reels())
    write("SlotEvent/SlotViewItem.json", slot_view_item())
    write("SlotEvent/SlotListViewBoxUI.json", slot_list_box())
    write("SeasonalEvent/SeasonalEventBoxUI.json", seasonal_box())
    write("SeasonalEvent/SeasonalEventAddPointItemUI.json", seasonal_add_point())
    write("SeasonalEvent/SeasonalEventMenuBoxUI.json", seasonal_menu())
    write("SeasonalEvent/SeasonalEventMenuRewardItemUI.json", seasonal_menu_row())
    return 0


if __name__ == "__main__":
    sys.exit(main())
