/*
 * Shows the pitch being pointed at and counts up the time until the ready phase ends through
 * onSelectNext. Init reads fullTime, the length of that count; Apply takes a pitch and sets
 * isUpdate, and from then on OnUpdate moves the gauge on each call. Reset hides the panel and
 * stops the count.
 */
#include "screens/match/PitcherSelectSlotUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/match/PitchBallMovementUI.h"
#include "screens/match/PitcherSlotItemUI.h"
#include "tables/IngameCommonTBL.h"
#include "ui/UIUtil.h"

namespace {
constexpr int kDescString = 910016;
}

void PitcherSelectSlotUI::Fields(engine::FieldVisitor& v) {
    v.Ref("sprite_BG", sprite_BG);
    v.Ref("label_PitchDesc", label_PitchDesc);
    v.Ref("label_PitchType", label_PitchType);
    v.Ref("label_Velocity", label_Velocity);
    v.Ref("slider_Gauge", slider_Gauge);
    v.Ref("sprite_SelGauge", sprite_SelGauge);
    v.Ref("outline_Velocity", outline_Velocity);
    v.Ref("ballUI", ballUI);
}

void PitcherSelectSlotUI::Init() {
    fullTime = static_cast<float>(IngameCommonTBL::GetData(IngameCommonData::Pitch_Ready_Gauge_Fulltime));
    // The slider runs on the timer's own scale, so SetGauge can hand it the raw time.
    if (slider_Gauge) slider_Gauge->SetMaxValue(fullTime);
    isUpdate = false;
    UIUtil::SetText(label_PitchDesc.get(), kDescString);
    if (!outline_Velocity && label_Velocity)
        outline_Velocity = engine::Outline::On(label_Velocity->gameObject());
}

void PitcherSelectSlotUI::Clear() {
    onSelectNext = nullptr;
    UIBase::Clear();
}

void PitcherSelectSlotUI::Apply(const Match::PitchingPredictionData* data) {
    if (data)
        predictionData = *data;
    else
        predictionData.reset();
    // Null only forgets the pitch: the panel, isUpdate and the time stay as they were.
    if (!data) return;
    isUpdate = true;
    SetActive(true);
    PitcherSlotItemUI::ShowPitch(*data, sprite_BG.get(), label_PitchType.get(), label_Velocity.get(),
                                 outline_Velocity.get(), ballUI.get());
}

void PitcherSelectSlotUI::SetGauge(float time) {
    if (slider_Gauge) slider_Gauge->SetValueWithoutNotify(time);
    // The image wants a share instead: a time of 1.5 with a fullTime of 3 fills half. A fullTime
    // of 0 would divide by zero.
    if (sprite_SelGauge && fullTime > 0.0f) sprite_SelGauge->SetFillAmount(time / fullTime);
}

void PitcherSelectSlotUI::OnUpdate() {
    if (!isActive() || !isUpdate) return;
    timer.AddDeltaTime();
    // A time equal to fullTime still draws the gauge; the first update beyond it goes on to the
    // callback.
    if (fullTime - timer.Time() >= 0.0f) {
        SetGauge(timer.Time());
        return;
    }
    // isUpdate stays set here, so the callback has to stop the count;
    // PitcherSelectUI::OnSelectNext does that with Reset.
    if (onSelectNext) onSelectNext();
}

void PitcherSelectSlotUI::Reset() {
    SetActive(false);
    isUpdate = false;
    timer.Active(true);
    SetGauge(0.0f);
}
