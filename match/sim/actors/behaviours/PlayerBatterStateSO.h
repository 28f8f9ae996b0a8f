#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// The batter struck out; marks the machine and does nothing.
class PlayerBatterStateSO : public PlayerStateMachineBase {
  public:
    PlayerBatterStateSO() : PlayerStateMachineBase("ATTACKER.EVENT.SO") {}
};

}  // namespace Zelt::Mechanism
