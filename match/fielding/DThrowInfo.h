#pragma once
#include "engine/Vector3.h"
#include "match/fielding/coordinator/DEFENSE_DIRECTION.h"
#include "match/fielding/fielders/DPlayer.h"

namespace Zelt::Mechanism {

// A planned throw.
struct DThrowInfo {
    const DPlayer* thrower = nullptr;
    DEFENSE_DIRECTION direction = DEFENSE_DIRECTION::None;
    engine::Vector3 targetPos;
    int targetBase = 0;  // 1 to 3, 4 for home plate
    float angle = 0;     // horizontal angle of the throw, degrees
    bool Toss = false;
    bool CancelDelay = false;
    bool Hold = false;
    bool CatcherStealThrow = false;
    bool RunCatch = false;  // the ball was caught on the run
};

}  // namespace Zelt::Mechanism
