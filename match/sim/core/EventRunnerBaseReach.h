#pragma once
#include <cstdint>

#include "match/sim/core/runDirection.h"
#include "match/situation/MBaseType.h"
#include "tables/E_PLAYER_POSITION.h"

namespace Zelt::Mechanism {

// A peer's runner reached a base.
struct EventRunnerBaseReach {
    std::uint8_t attackerRole = 0;                               // runner index 0-3
    E_PLAYER_POSITION position = E_PLAYER_POSITION::ePP_BATTER;  // attackerRole + 10
    runDirection runState = runDirection::None;                  // the state it reached the base with
    // The base the runner stands on, sent third: the runner is placed by the first two, the
    // batter-runner's hit is credited from this.
    MBaseType currentBase = MBaseType::None;
};

}  // namespace Zelt::Mechanism
