/*
 * Fills one row from a stat type and two numbers. The type picks the title's string id, the
 * current value drives a text and a gauge, and the next level's value drives the gain text and a
 * second gauge. Both gauges run from 0 to the same limit, so their lengths can be compared
 * directly.
 */
#include "screens/management/StatDetailItemUI.h"

#include <algorithm>
#include <string>

#include "engine/FieldVisitor.h"
#include "engine/ui/Slider.h"
#include "ui/StatGauge.h"
#include "ui/UIUtil.h"

namespace {

constexpr int kTitles = 901104;
constexpr int kStealSense = 901192;

void SetSlider(engine::Slider* slider, int value) {
    if (!slider) return;
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(StatGauge::maxStatusLimit());
    slider->SetValue(static_cast<float>(value));
}

}  // namespace

int StatDetailItemUI::GetSubtraction(int detailVal, int levelupVal) {
    // With 70 now and 73 next the gain is 3. A next value of 0, used for a card that cannot level
    // up, gives 0 instead of -70.
    return std::max(0, levelupVal - detailVal);
}

void StatDetailItemUI::Apply(StatSetInfo::StatDetailType type, int detailVal, int levelupVal) {
    // Titles are consecutive ids in enum order, so B_Power (6) reads 901110. B_StealSense would
    // land on 901114 but takes its own id.
    UIUtil::SetText(label_Title.get(), type == StatSetInfo::StatDetailType::B_StealSense
                                           ? kStealSense
                                           : kTitles + static_cast<int>(type));
    UIUtil::SetText(label_Value.get(), std::to_string(detailVal));
    UIUtil::SetText(label_LevelupVal.get(), StatGauge::GainText(GetSubtraction(detailVal, levelupVal)));
    SetSlider(slider_Stat.get(), detailVal);
    SetSlider(slider_Levelup.get(), std::max(levelupVal, 0));
}

void StatDetailItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.Ref("label_Value", label_Value);
    v.Ref("label_LevelupVal", label_LevelupVal);
    v.Ref("slider_Stat", slider_Stat);
    v.Ref("slider_Levelup", slider_Levelup);
}
