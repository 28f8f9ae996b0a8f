/*
 * Writes one pitch's figures and, when a next-level stat is given, the gain for each. Apply first
 * copies the pitch into statData and measures the gains against that copy, so a call with null
 * data compares with the pitch stored last. The colour is set by a separate call and does not
 * depend on the figures.
 */
#include "screens/management/StatDetailBallInfoItemUI.h"

#include <string>

#include "engine/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "foundation/GameSetting.h"
#include "ui/ContentsColorTBL.h"
#include "ui/StatGauge.h"
#include "ui/UIUtil.h"

namespace {

constexpr int kMph = 901140;
constexpr int kKmh = 901141;
constexpr int kAddedColor = 303;
constexpr int kColor = 8;

// The gain only towards a next value above 0.
std::string Gain(int current, int next, bool speed) {
    // A next value of 0 or less gives an empty text instead of a loss: 60 to 0 shows nothing,
    // while 60 to 63 gives a gain of 3.
    if (next <= 0) return std::string();
    const int gain = next - current;
    // For speed the stored values are subtracted first and the difference is converted: 140 to 143
    // passes 3 to Velocity.
    return StatGauge::GainText(speed ? StatGauge::Velocity(gain) : gain);
}

}  // namespace

void StatDetailBallInfoItemUI::Apply(const PlayerPitchStat* data, int strID,
                                     const std::optional<PlayerPitchStat>& levelupStat) {
    if (data) {
        statData = *data;
        UIUtil::SetText(label_Name.get(), strID);
        UIUtil::SetText(label_Control.get(), std::to_string(data->control()));
        UIUtil::SetText(label_Power.get(), std::to_string(data->ballPower()));
        UIUtil::SetText(label_Velocity.get(), std::to_string(StatGauge::Velocity(data->velocity())));
    }
    // Without a next level the gain labels keep their old text, which does not show because they
    // are hidden below.
    if (levelupStat) {
        UIUtil::SetText(label_Controlup.get(), Gain(statData.control(), levelupStat->control(), false));
        UIUtil::SetText(label_Powerup.get(), Gain(statData.ballPower(), levelupStat->ballPower(), false));
        UIUtil::SetText(label_Velocityup.get(), Gain(statData.velocity(), levelupStat->velocity(), true));
    }
    // The labels are switched on as well as off, because a reused row may have been left in either
    // state.
    for (engine::Text* label : {label_Controlup.get(), label_Powerup.get(), label_Velocityup.get()})
        UIUtil::SetActive(label, levelupStat.has_value());
    // The unit is set even when data is null, so it follows the current setting on each Apply.
    UIUtil::SetText(label_Unit.get(), GameSetting::isMph() ? kMph : kKmh);
}

void StatDetailBallInfoItemUI::SetAddBallStatColor(bool isLevelup) {
    // The colour goes to the name and the three figures; the unit and the gains keep their own.
    const engine::Color color = ContentsColorTBL::GetColor(isLevelup ? kAddedColor : kColor);
    for (engine::Text* label :
         {label_Name.get(), label_Control.get(), label_Power.get(), label_Velocity.get()})
        if (label) label->SetColor(color);
}

void StatDetailBallInfoItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Name", label_Name);
    v.Ref("label_Control", label_Control);
    v.Ref("label_Power", label_Power);
    v.Ref("label_Velocity", label_Velocity);
    v.Ref("label_Unit", label_Unit);
    v.Ref("label_Controlup", label_Controlup);
    v.Ref("label_Powerup", label_Powerup);
    v.Ref("label_Velocityup", label_Velocityup);
}
