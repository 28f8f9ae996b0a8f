#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// The pitcher fielding; marks the machine and does nothing.
class PlayerPitcherStateDefense : public PlayerStateMachineBase {
  public:
    PlayerPitcherStateDefense() : PlayerStateMachineBase("DEFENDER.PITCHER.P_DEFENCE") {}
};

}  // namespace Zelt::Mechanism
