#pragma once
#include "match/fielding/coordinator/DEFENSE_DIRECTION.h"
#include "match/fielding/fielders/DPlayer.h"

namespace Zelt::Mechanism {

// A planned catch of a throw.
struct DThrowCatchInfo {
    const DPlayer* catcher = nullptr;
    DEFENSE_DIRECTION direction = DEFENSE_DIRECTION::None;
    DEFENSE_DIRECTION detailDirection = DEFENSE_DIRECTION::None;
    // The catcher's facing classified against the direction from second to first base.
    DEFENSE_DIRECTION base1Facing = DEFENSE_DIRECTION::None;
    float actionTime = 0;        // s
    float catchStartTime = 0;    // start of the catch animation, s
    float runnerRemainTime = 0;  // time difference with the runner, s
    float height = 0;            // cm
    int targetBase = 0;          // 1 to 4
    bool isRounding = false;     // caught while rounding a base
    bool OnBaseCatch = false;
    bool RunCatch = false;
    bool TossCatch = false;
    bool Relay = false;
    bool needTag = false;
    bool isDoublePlay = false;
};

}  // namespace Zelt::Mechanism
