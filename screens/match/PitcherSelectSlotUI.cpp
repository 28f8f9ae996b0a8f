#include "screens/match/PitcherSelectSlotUI.h"

#include "engine/Time.h"
#include "engine/templates/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/match/PitcherSlotItemUI.h"
#include "tables/IngameCommonTBL.h"
#include "ui/UIUtil.h"

void PitcherSelectSlotUI::Fields(engine::FieldVisitor& v) {
    v.Ref("sprite_BG", sprite_BG);
    v.Ref("sprite_SelGauge", sprite_SelGauge);
    v.Ref("label_PitchDesc", label_PitchDesc);
    v.Ref("label_PitchType", label_PitchType);
    v.Ref("label_Velocity", label_Velocity);
    v.Ref("slider_Gauge", slider_Gauge);
}

void PitcherSelectSlotUI::Init() {
    UIBase::Init();
    fullTime = static_cast<float>(IngameCommonTBL::GetData(IngameCommonData::Pitch_Ready_Gauge_Fulltime));
    if (engine::Slider* slider = slider_Gauge.get()) slider->SetMaxValue(fullTime);
    isUpdate = false;
    UIUtil::SetText(label_PitchDesc.get(), 910016);
}

void PitcherSelectSlotUI::Apply(const std::optional<Match::PitchingPredictionData>& data) {
    predictionData = data;
    if (!data) return;
    isUpdate = true;
    UIBase::SetActive(true);
    PitcherSlotItemUI::Show(*data, sprite_BG.get(), label_PitchType.get(), label_Velocity.get());
}

void PitcherSelectSlotUI::SetGauge(float time) {
    if (engine::Slider* slider = slider_Gauge.get()) slider->SetValue(time);
    if (engine::Image* fill = sprite_SelGauge.get())
        fill->SetFillAmount(fullTime > 0.0f ? time / fullTime : 1.0f);
}

void PitcherSelectSlotUI::OnUpdate() {
    if (!isActive() || !isUpdate) return;
    timer += engine::Time::deltaTime();
    if (fullTime - timer >= 0.0f) {
        SetGauge(timer);
        return;
    }
    if (onSelectNext) onSelectNext();
}

void PitcherSelectSlotUI::Reset() {
    UIBase::SetActive(false);
    isUpdate = false;
    timer = 0.0f;
}
