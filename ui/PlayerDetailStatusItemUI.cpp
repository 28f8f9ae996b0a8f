/*
 * Draws one pitch as two half-gauges and keeps a tooltip for it. Apply has to run first: it stores
 * the pitch, empties the level-up layers and makes the tooltip, and SetLevelupGauge then fills
 * those layers and passes the next level's values on to the tooltip's panel. The tooltip handle is
 * held until OnDisable, and the methods that use it skip the tooltip while it is empty.
 */
#include "ui/PlayerDetailStatusItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ContentsColorTBL.h"
#include "ui/DetailBallStatTooltipUI.h"
#include "ui/StatGauge.h"
#include "ui/UIUtil.h"

namespace {

constexpr int kNewColor = 303;
constexpr int kColor = 1;
constexpr float kFit = 23.0f;

void Fill(engine::Image* image, float amount) {
    if (image) image->SetFillAmount(amount);
}

}  // namespace

void PlayerDetailStatusItemUI::Awake() {
    RegisterMethod("OnPointerDown", [this] { OnPointerDown(); });
}

// The cast comes before the division so that the share is worked out in floats. A stat at half the
// limit gives 0.5 * 0.216 + 0.145 = 0.253. Nothing is clamped here, so a stat above the limit goes
// past 0.361.
float PlayerDetailStatusItemUI::GetCalcu(int stat) {
    return static_cast<float>(stat) / StatGauge::maxStatusLimit() * difference + min;
}

void PlayerDetailStatusItemUI::Apply(const PlayerPitchStat& data, int strID, bool w,
                                     ToolTipUI::AlignType type) {
    // An invalid pitch leaves the item as it was, with the gauges of the pitch before it.
    if (!data.isValid()) return;
    // The pitch and its text id are stored before SetToolTip runs, because that hands both to the
    // panel.
    pitchStat = data;
    pitchStrID = strID;
    Fill(img_levelupLeft.get(), 0.0f);
    Fill(img_levelupRight.get(), 0.0f);
    UIUtil::SetText(label_Ball.get(), strID);
    UIUtil::SetActive(levelupGroup.get(), false);
    Fill(img_Left.get(), GetCalcu(data.control()));
    Fill(img_Right.get(), GetCalcu(data.ballPower()));
    SetToolTip(w, type);
}

void PlayerDetailStatusItemUI::SetToolTip(bool w, ToolTipUI::AlignType type) {
    if (uiToolTip) return;
    uiToolTip =
        ToolTipUI::Init(goTooltipRoot.get(), UIResc("LineUp", "DetailBallStatTooltipUI"), type, w, kFit);
    ToolTipUI* tip = uiToolTip.get();
    auto* panel = tip ? tip->gameObject()->GetComponentInChildren<DetailBallStatTooltipUI>(true) : nullptr;
    if (panel) panel->Apply(pitchStat, pitchStrID);
}

void PlayerDetailStatusItemUI::SetNewBallStatGroup(bool isActive) {
    UIUtil::SetActive(levelupGroup.get(), isActive);
    if (engine::Text* label = label_Ball.get())
        label->SetColor(ContentsColorTBL::GetColor(isActive ? kNewColor : kColor));
}

void PlayerDetailStatusItemUI::SetLevelupGauge(const PlayerPitchStat& levelStat) {
    levelupControl = static_cast<float>(levelStat.control());
    levelupPower = static_cast<float>(levelStat.ballPower());
    Fill(img_levelupLeft.get(), GetCalcu(levelStat.control()));
    Fill(img_levelupRight.get(), GetCalcu(levelStat.ballPower()));
    ToolTipUI* tip = uiToolTip.get();
    auto* panel = tip ? tip->gameObject()->GetComponentInChildren<DetailBallStatTooltipUI>(true) : nullptr;
    if (panel) panel->SetLevelupPlus(levelStat);
}

void PlayerDetailStatusItemUI::ToolTipAdjust(ToolTipUI::AlignType type) {
    if (ToolTipUI* tip = uiToolTip.get()) tip->Adjust(std::string(), type);
}

void PlayerDetailStatusItemUI::OnPointerDown() {
    if (ToolTipUI* tip = uiToolTip.get()) tip->Active();
}

void PlayerDetailStatusItemUI::OnDisable() {
    if (ToolTipUI* tip = uiToolTip.get()) tip->Destory();
    // Emptying the handle lets the next Apply make a new tooltip, since SetToolTip returns early
    // while one is held.
    uiToolTip = nullptr;
}

void PlayerDetailStatusItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("img_Left", img_Left);
    v.Ref("img_levelupLeft", img_levelupLeft);
    v.Ref("img_Right", img_Right);
    v.Ref("img_levelupRight", img_levelupRight);
    v.Ref("levelupGroup", levelupGroup);
    v.Ref("label_Ball", label_Ball);
    v.Ref("goTooltipRoot", goTooltipRoot);
}
