#pragma once
#include <array>

#include "match/situation/BattingTypes.h"
#include "match/situation/CatcherLeadSlotData.h"
#include "tables/PlayerPitchStat.h"

namespace Match {

// One pitch the catcher proposes for the current at-bat.
struct PitchingPredictionData {
    PitchDirectionType direction = PitchDirectionType::Max;
    int pitchTID = 0;
    bool isStrike = false;
    bool isDetect = false;  // the batter can read it
    PlayerPitchStat pitchStat;
    int velocity = 0;  // km/h
    std::array<int, static_cast<int>(DetectType::Max)> detect{};

    PitchingPredictionData() = default;
    // Takes the slot's area (Max for one outside the four), flags, comments and pitch; the speed is
    // drawn uniformly from the pitch's velocity less the slot's speedMin up to the velocity, both
    // included. A negative speedMin counts as 0, so the speed never exceeds the pitch's velocity.
    explicit PitchingPredictionData(const CatcherLeadSlotData& slot);

    // Same pitch, area and strike flag.
    bool IsEqual(const PitchingPredictionData& other) const;
    void SetDirection(PitchDirectionType area) { direction = area; }
};

}  // namespace Match
