#pragma once
#include "match/situation/BattingTypes.h"

namespace Match {

// The batter's side of the current pitch: the area read from the catcher's signs, the area looked
// for, the swing's timing grade and whether it was early (pulled).
struct BattingInfo {
    PitchDirectionType enum_PitchPredictType = PitchDirectionType::Max;
    BattingRelease enum_BattingResult = BattingRelease::Failed;
    PitchDirectionType enum_swingDirection = PitchDirectionType::Max;
    bool isPull = false;
    bool isSwingMotion = false;

    int battingResult() const { return static_cast<int>(enum_BattingResult); }
    bool isExcellent() const { return enum_BattingResult == BattingRelease::Excellent; }
    // No prediction, no guess, a failed timing.
    void Reset() {
        enum_PitchPredictType = PitchDirectionType::Max;
        enum_swingDirection = PitchDirectionType::Max;
        enum_BattingResult = BattingRelease::Failed;
    }
    void SetPredictPitchDirection(PitchDirectionType d) { enum_PitchPredictType = d; }
    void SetSwingDirection(PitchDirectionType d) { enum_swingDirection = d; }
    void SetBattingResult(BattingRelease r) { enum_BattingResult = r; }
    void SetIsPull(bool pull) { isPull = pull; }
    void SetSwingMotion(bool on) { isSwingMotion = on; }
};

}  // namespace Match
