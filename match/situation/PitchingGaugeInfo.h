#pragma once
#include <optional>
#include <vector>

#include "match/situation/PitchRelease.h"
#include "match/situation/PitcherControlData.h"

namespace Match {

// The pitching gauge of the current pitch: its target areas and the grade of a stop.
class PitchingGaugeInfo {
  public:
    // Centres the gauge on Pitcher_Gauge_CenterPosition / 10000, with no areas yet.
    PitchingGaugeInfo();

    // Takes the control row and the area widths (each / 10000) of the control value; without a
    // gauge row no area is left, so every stop grades Failed.
    void SetAreaRate(int control);
    // The grade of a stop at gaugeVal (0 to 1): the first area holding it strictly inside its
    // bounds gives Excellent, Great, Nice, Normal, or Max from the fifth area on; none gives
    // Failed. Any grade but Excellent turns Failed when the control row's careless roll comes out.
    PitchRelease GetReleaseResult(float gaugeVal) const;

    float centerPos() const { return centerPos_; }
    const std::vector<float>& areaRate() const { return areaRate_; }
    // The control row of the last SetAreaRate (a copy: it outlives a table reload), or null.
    const PitcherControlData* controlData() const { return controlData_ ? &*controlData_ : nullptr; }

  private:
    int HitArea(float gaugeVal) const;

    float centerPos_ = 0.0f;
    std::vector<float> areaRate_;
    std::optional<PitcherControlData> controlData_;
};

}  // namespace Match
