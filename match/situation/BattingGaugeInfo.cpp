/*
 * Turns table values per ten thousand into fractions of the gauge and grades a stop by the first
 * window around the centre that holds it.
 */
#include "match/situation/BattingGaugeInfo.h"

#include "match/situation/BatterGaugeTBL.h"
#include "tables/IngameCommonTBL.h"

namespace Match {

BattingGaugeInfo::BattingGaugeInfo()
    : centerRate(1.0f -
                 static_cast<float>(IngameCommonTBL::GetData(IngameCommonData::Batter_Gauge_CenterPosition)) /
                     10000.0f) {}

void BattingGaugeInfo::SetAreaRate(int statVal) {
    // Cleared before the lookup, so a stat without a row leaves no windows and every stop grades
    // Failed.
    areaRate.clear();
    if (const std::array<int, 4>* widths = BatterGaugeTBL::GetData(statVal))
        for (int width : *widths) areaRate.push_back(static_cast<float>(width) / 10000.0f);
}

BattingRelease BattingGaugeInfo::GetBattingResult(float v) const {
    for (size_t i = 0; i < areaRate.size() && i < 4; ++i) {
        const float half = areaRate[i] / 2.0f;
        // With centre 0.8 and width 0.1, stops between 0.75 and 0.85 pass. The windows share one
        // centre, so a wider one placed first would hide the narrower ones after it.
        if (centerRate - half < v && v < centerRate + half) return static_cast<BattingRelease>(i);
    }
    return BattingRelease::Failed;
}

}  // namespace Match
