#pragma once
#include "match/situation/MBaseType.h"
#include "tables/E_PLAYER_POSITION.h"

namespace Zelt::Mechanism {

// A peer's fielder with the ball runs to a base. Times on the defence play clock.
struct EventDefenderRunToBase {
    E_PLAYER_POSITION playerRole = E_PLAYER_POSITION::ePP_NONE;
    MBaseType TargetBase = MBaseType::None;
    float fStartTime = 0;
    float fEndTime = 0;
    float fStartPosX = 0;
    float fStartPosZ = 0;
    float fEndPosX = 0;
    float fEndPosZ = 0;
    int MoveType = 0;  // DEFENSE_RUN_TYPE
};

}  // namespace Zelt::Mechanism
