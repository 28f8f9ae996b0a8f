#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// The fielders' situation motions; marks the machine and does nothing.
class PlayerDefenderStateSituation : public PlayerStateMachineBase {
  public:
    PlayerDefenderStateSituation() : PlayerStateMachineBase("DEFENDER.SITUATION") {}
};

}  // namespace Zelt::Mechanism
