/*
 * Runs the decision countdown and its reroll button. Each update adds frame time, and the
 * remainder drives the colour, the last-seconds number and the gauge together. The results leave
 * through two callbacks, one for time running out and one for a click, which the owner sets and
 * Clear drops. The time limit must be known before the gauge or colour can be drawn.
 */
#include "screens/match/PitcherRerollUI.h"

#include <fmt/format.h>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GradientEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/IngameCommonTBL.h"
#include "ui/ContentsColorTBL.h"
#include "ui/UIUtil.h"

namespace {
constexpr int kRerollString = 941300;
}

void PitcherRerollUI::Fields(engine::FieldVisitor& v) {
    v.Ref("buttonGroup", buttonGroup);
    v.Ref("gaugeGroup", gaugeGroup);
    v.Ref("timerGroup", timerGroup);
    v.Ref("button_Reroll", button_Reroll);
    v.Ref("image_Gauge", image_Gauge);
    v.Ref("uiGradient", uiGradient);
    v.Ref("label_Time", label_Time);
    v.Ref("label_Reroll", label_Reroll);
}

void PitcherRerollUI::Init() {
    actionLimitTime = static_cast<float>(IngameCommonTBL::GetData(IngameCommonData::VsUser_ActionLimitTime));
    UIUtil::SetText(label_Reroll.get(), kRerollString);
    // Each run adds another click handler, so Init belongs once per object.
    if (engine::Button* button = button_Reroll.get()) button->onClick() += [this] { OnClickReroll(); };
}

void PitcherRerollUI::Clear() {
    onSelectNext = onReroll = nullptr;
    UIBase::Clear();
}

void PitcherRerollUI::Apply(bool isReroll) {
    SetActive(true);
    SetGroupActive(true);
    UIUtil::SetActive(timerGroup.get(), false);
    // Only the gauge is drawn full; the timer is not touched, so the next update shows the time
    // really left.
    SetGauge(actionLimitTime);
    // SetGroupActive above has just shown the button, so a reroll has to hide it again afterwards.
    if (isReroll) {
        UIUtil::SetActive(buttonGroup.get(), false);
        UIUtil::SetActive(timerGroup.get(), false);
    }
}

void PitcherRerollUI::SetGroupActive(bool value) {
    UIUtil::SetActive(buttonGroup.get(), value);
    UIUtil::SetActive(gaugeGroup.get(), value);
}

void PitcherRerollUI::SetRerollActive() { UIUtil::SetActive(buttonGroup.get(), true); }

void PitcherRerollUI::SetTimer(float t) {
    SetTimerColor(t);
    SetTimerTime(t);
    SetGauge(t);
}

void PitcherRerollUI::SetTimerColor(float t) {
    if (!uiGradient || actionLimitTime <= 0.0f) return;
    // Stretches the limit to 13 units so the colour bands keep their proportions. With a limit of
    // 10 seconds, 8 left is 10.4 and gives colour 101, 5 is 6.5 and gives 103, and 2 is 2.6 and
    // gives 301, the same as the gradient's other end.
    const float s = 13.0f / actionLimitTime * t;
    const int first = s >= 0.0f && s <= 3.0f ? 301 : s > 3.0f && s <= 9.0f ? 103 : 101;
    uiGradient->SetColors(ContentsColorTBL::GetColor(first), ContentsColorTBL::GetColor(301));
}

void PitcherRerollUI::SetTimerTime(float t) {
    const bool last = t >= 0.0f && t <= 3.0f;
    UIUtil::SetActive(timerGroup.get(), last);
    // Counts the second in progress: 2.4 left shows 3 and 0.4 shows 1.
    if (last) UIUtil::SetText(label_Time.get(), fmt::format("{0}", static_cast<int>(t) + 1));
}

void PitcherRerollUI::SetGauge(float t) {
    // A limit of zero is skipped to avoid dividing by it.
    if (image_Gauge && actionLimitTime > 0.0f) image_Gauge->SetFillAmount(t / actionLimitTime);
}

void PitcherRerollUI::OnUpdate() {
    // No time is added while hidden, so the countdown stands still.
    if (!isActive()) return;
    timer.AddDeltaTime();
    const float left = actionLimitTime - timer.Time();
    if (left >= 0.0f) {
        SetTimer(left);
        return;
    }
    // Nothing here remembers that the call was made: it repeats each update past the limit until
    // the panel is hidden or the timer restarted, so the listener must allow for that.
    if (onSelectNext) onSelectNext();
}

void PitcherRerollUI::Reset() {
    timer.Active(true);
    SetActive(false);
    SetTimerColor(actionLimitTime);
}

void PitcherRerollUI::OnClickReroll() {
    if (onReroll) onReroll();
}
