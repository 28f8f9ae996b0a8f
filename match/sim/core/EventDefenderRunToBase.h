#pragma once
#include "match/situation/MBaseType.h"

enum class E_PLAYER_POSITION;

namespace Zelt::Mechanism {

// A peer's fielder with the ball runs to a base. Times on the defence play clock.
struct EventDefenderRunToBase {
    E_PLAYER_POSITION playerRole{};  // ePP_NONE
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
