#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// The batter hit by a pitch; marks the machine and does nothing.
class PlayerBatterStateHBP : public PlayerStateMachineBase {
  public:
    PlayerBatterStateHBP() : PlayerStateMachineBase("ATTACKER.EVENT.HBP") {}
};

}  // namespace Zelt::Mechanism
