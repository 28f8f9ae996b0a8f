/*
 * Fills a pitch tooltip in two steps that share pitchStat. Apply stores the current stat and
 * writes the name, the base gauges and the plain values; SetLevelupPlus fills the second gauges
 * and writes the values again with gains. Apply has to come first, because the gains are measured
 * against the stored stat.
 */
#include "ui/DetailBallStatTooltipUI.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/GameSetting.h"
#include "model/Utility.h"
#include "ui/StatGauge.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

constexpr int kControl = 901099;
constexpr int kPower = 901100;
constexpr int kVelocity = 901101;
constexpr int kKmh = 901102;
constexpr int kMph = 901103;

// Current and level-up gauges get the same range, from 0 to StatGauge::maxStatusLimit, so equal
// values reach the same point on both layers.
void SetSlider(engine::Slider* slider, int value) {
    if (!slider) return;
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(StatGauge::maxStatusLimit());
    slider->SetValue(static_cast<float>(value));
}

}  // namespace

void DetailBallStatTooltipUI::Apply(const PlayerPitchStat& data, int strID) {
    pitchStat = data;
    UIUtil::SetText(label_ballKind.get(), strID);
    SetSlider(slider_Control.get(), data.control());
    SetSlider(slider_Power.get(), data.ballPower());
    // With no next stat the gain arguments are empty, which also removes gains written for an
    // earlier pitch.
    SetLabel(std::nullopt);
}

void DetailBallStatTooltipUI::SetLevelupPlus(const PlayerPitchStat& data) {
    // pitchStat is not replaced here, so a repeated call still compares with the stat given to
    // Apply.
    SetSlider(slider_LevelupControl.get(), data.control());
    SetSlider(slider_LevelupPower.get(), data.ballPower());
    SetLabel(data);
}

void DetailBallStatTooltipUI::SetLabel(const std::optional<PlayerPitchStat>& next) {
    // The check on next comes before the subtraction is used, so the 0 passed for a missing stat
    // never shows as a loss. A control of 50 with a next value of 53 passes 3 to GainText.
    auto gain = [&](int current, int nextValue) -> std::string {
        return next ? StatGauge::GainText(nextValue - current) : "";
    };
    // Read on each call, so a changed unit setting shows the next time the labels are written.
    const std::string unit = Manage::Utility::GetString(GameSetting::isMph() ? kMph : kKmh);
    UIUtil::SetTextFormat(label_Control.get(), kControl, pitchStat.control(),
                          gain(pitchStat.control(), next ? next->control() : 0));
    UIUtil::SetTextFormat(label_Power.get(), kPower, pitchStat.ballPower(),
                          gain(pitchStat.ballPower(), next ? next->ballPower() : 0));
    // The gain is converted once, as a difference of speeds.
    const int velocityGain = next ? StatGauge::Velocity(next->velocity() - pitchStat.velocity()) : 0;
    // Unlike control and power, the velocity goes through StatGauge::Velocity before it is shown,
    // and the unit name follows the gain as the last argument.
    UIUtil::SetTextFormat(label_Velocity.get(), kVelocity, StatGauge::Velocity(pitchStat.velocity()),
                          next ? StatGauge::GainText(velocityGain) : std::string(), unit);
}

void DetailBallStatTooltipUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_ballKind", label_ballKind);
    v.Ref("label_Control", label_Control);
    v.Ref("label_Power", label_Power);
    v.Ref("label_Velocity", label_Velocity);
    v.Ref("sprite_BG", sprite_BG);
    v.Ref("slider_Control", slider_Control);
    v.Ref("slider_Power", slider_Power);
    v.Ref("slider_LevelupControl", slider_LevelupControl);
    v.Ref("slider_LevelupPower", slider_LevelupPower);
}
