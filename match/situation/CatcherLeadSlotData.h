#pragma once
#include <array>

#include "tables/PlayerPitchStat.h"

namespace Match {

// What a catcher's comment on a suggestion is about; indexes CatcherLeadSlotData::detect.
enum class DetectType { None = 0, Ball = 1, Direction = 2, Max = 3 };

// One pitch the catcher suggests.
struct CatcherLeadSlotData {
    bool isStrike = false;
    bool isDetect = false;  // the catcher comments on it
    PlayerPitchStat pitchStat;
    int direction = 0;  // target area 0 to 3, a PitchDirectionType
    int speedMin = 0;   // how far below the pitch's velocity the suggested speed may fall
    bool isWeak = false;
    bool isStrong = false;
    // The comment keys by DetectType: Ball the ball-type comment, Direction the area comment.
    std::array<int, static_cast<int>(DetectType::Max)> detect{};

    void Set(bool strike, bool detectFlag, const PlayerPitchStat& stat, int area, int minSpeed) {
        isStrike = strike;
        isDetect = detectFlag;
        pitchStat = stat;
        direction = area;
        speedMin = minSpeed;
    }
};

}  // namespace Match
