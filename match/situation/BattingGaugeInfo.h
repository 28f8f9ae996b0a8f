#pragma once
#include <vector>

#include "match/situation/BattingTypes.h"

namespace Match {

// The timing gauge of the batting controls: where perfect timing lies, the widths of its timing
// windows and where the swing stopped it.
class BattingGaugeInfo {
  public:
    // Perfect timing at 1 - Batter_Gauge_CenterPosition / 10000, with no windows yet.
    BattingGaugeInfo();

    void SetGaugeVal(float val) { gaugeVal = val; }
    // The windows of the batter's stat (each width / 10000), narrowest first; none without a row.
    void SetAreaRate(int statVal);
    // The first of the four narrowest windows holding v strictly inside gives Excellent, Great,
    // Nice or Normal; none gives Failed.
    BattingRelease GetBattingResult(float v) const;
    BattingRelease GetBattingResult() const { return GetBattingResult(gaugeVal); }
    // A swing stopped past perfect timing is early: it pulls.
    bool IsPull(float v) const { return centerRate < v; }
    bool IsPull() const { return IsPull(gaugeVal); }

    float centerRate = 0.0f;
    std::vector<float> areaRate;
    float gaugeVal = 0.0f;
};

}  // namespace Match
