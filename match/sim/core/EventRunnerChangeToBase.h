#pragma once
#include <cstdint>

#include "engine/Vector3.h"
#include "match/sim/core/runDirection.h"
#include "tables/E_PLAYER_POSITION.h"

namespace Zelt::Mechanism {

// A peer's runner changed its target base.
struct EventRunnerChangeToBase {
    std::uint8_t attackerRole = 0;                               // runner index 0-3
    E_PLAYER_POSITION position = E_PLAYER_POSITION::ePP_BATTER;  // attackerRole + 10
    runDirection runState = runDirection::None;                  // its new run state
    engine::Vector3 attackPos;                                   // where it was when it changed
    int pathStartBase = 0;                                       // MBaseType its new path starts from
    float eventTime = 0;                                         // offence play clock
    float endTime = 0;                                           // when its present state ends
};

}  // namespace Zelt::Mechanism
