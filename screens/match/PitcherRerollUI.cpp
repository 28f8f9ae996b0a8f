#include "screens/match/PitcherRerollUI.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/templates/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/IngameCommonTBL.h"
#include "ui/UIUtil.h"

void PitcherRerollUI::Fields(engine::FieldVisitor& v) {
    v.Ref("buttonGroup", buttonGroup);
    v.Ref("gaugeGroup", gaugeGroup);
    v.Ref("timerGroup", timerGroup);
    v.Ref("image_Gauge", image_Gauge);
    v.Ref("label_Time", label_Time);
}

void PitcherRerollUI::Awake() {
    RegisterMethod("OnClickReroll", [this] { OnClickReroll(); });
}

void PitcherRerollUI::Init() {
    UIBase::Init();
    actionLimitTime = static_cast<float>(IngameCommonTBL::GetData(IngameCommonData::VsUser_ActionLimitTime));
}

void PitcherRerollUI::Apply(bool isReroll) {
    UIBase::SetActive(true);
    SetGroupActive(true);
    UIUtil::SetActive(timerGroup.get(), false);
    SetGauge(actionLimitTime);
    if (!isReroll) return;
    UIUtil::SetActive(buttonGroup.get(), false);
    UIUtil::SetActive(timerGroup.get(), false);
}

void PitcherRerollUI::SetGroupActive(bool flag) {
    UIUtil::SetActive(buttonGroup.get(), flag);
    UIUtil::SetActive(gaugeGroup.get(), flag);
}

void PitcherRerollUI::SetRerollActive() { UIUtil::SetActive(buttonGroup.get(), true); }

int PitcherRerollUI::TimerColor(float left) const {
    const float s = actionLimitTime > 0.0f ? 13.0f / actionLimitTime * left : 0.0f;
    if (s >= 0.0f && s <= 3.0f) return 301;
    if (s > 3.0f && s <= 9.0f) return 103;
    return 101;
}

void PitcherRerollUI::SetTimerColor(float left) { UIUtil::SetColor(image_Gauge.get(), TimerColor(left)); }

void PitcherRerollUI::SetTimerTime(float left) {
    const bool counting = left >= 0.0f && left <= 3.0f;
    UIUtil::SetActive(timerGroup.get(), counting);
    if (counting) UIUtil::SetText(label_Time.get(), std::to_string(static_cast<int>(left) + 1));
}

void PitcherRerollUI::SetGauge(float left) {
    if (engine::Image* gauge = image_Gauge.get())
        gauge->SetFillAmount(actionLimitTime > 0.0f ? left / actionLimitTime : 0.0f);
}

void PitcherRerollUI::SetTimer(float left) {
    SetTimerColor(left);
    SetTimerTime(left);
    SetGauge(left);
}

void PitcherRerollUI::OnUpdate() {
    if (!isActive()) return;
    timer += engine::Time::deltaTime();
    const float left = actionLimitTime - timer;
    if (left >= 0.0f) {
        SetTimer(left);
        return;
    }
    if (onSelectNext) onSelectNext();
}

void PitcherRerollUI::Reset() {
    timer = 0.0f;
    UIBase::SetActive(false);
    SetTimerColor(actionLimitTime);
}

void PitcherRerollUI::OnClickReroll() {
    if (onReroll) onReroll();
}
