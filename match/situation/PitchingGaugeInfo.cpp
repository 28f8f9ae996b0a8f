/*
 * Grades a gauge stop in two steps: the position picks an area, then a roll may spoil the grade.
 * SetAreaRate must run first, since without areas each stop misses.
 */
#include "match/situation/PitchingGaugeInfo.h"

#include "match/situation/PitcherControlTBL.h"
#include "match/situation/PitcherGaugeTBL.h"
#include "tables/IngameCommonTBL.h"

namespace Match {

PitchingGaugeInfo::PitchingGaugeInfo()
    : centerPos_(
          static_cast<float>(IngameCommonTBL::GetData(IngameCommonData::Pitcher_Gauge_CenterPosition)) /
          10000.0f) {}

void PitchingGaugeInfo::SetAreaRate(int control) {
    const PitcherControlData* row = PitcherControlTBL::GetData(static_cast<float>(control));
    controlData_ = row ? std::optional(*row) : std::nullopt;
    areaRate_.clear();
    if (const std::vector<int>* widths = PitcherGaugeTBL::GetData(control))
        for (int width : *widths) areaRate_.push_back(static_cast<float>(width) / 10000.0f);
}

// The areas share one centre, so the narrowest must come first. With centre 0.5 and rates 0.1 and
// 0.3, a stop at 0.6 lies outside 0.45 to 0.55 but inside 0.35 to 0.65, giving 1.
int PitchingGaugeInfo::HitArea(float gaugeVal) const {
    for (int i = 0; i < static_cast<int>(areaRate_.size()); ++i) {
        const float half = areaRate_[i] * 0.5f;
        if (centerPos_ - half < gaugeVal && gaugeVal < centerPos_ + half) return i;
    }
    return -1;
}

PitchRelease PitchingGaugeInfo::GetReleaseResult(float gaugeVal) const {
    const int area = HitArea(gaugeVal);
    if (area < 0) return PitchRelease::Failed;
    if (area == 0) return PitchRelease::Excellent;
    // The area index doubles as the grade's value; index 4 would read as Failed, hence the cut to
    // Max after Normal.
    const PitchRelease grade =
        area <= static_cast<int>(PitchRelease::Normal) ? static_cast<PitchRelease>(area) : PitchRelease::Max;
    if (controlData_ && controlData_->GetCarelssPitchByProb()) return PitchRelease::Failed;
    return grade;
}

}  // namespace Match
