#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// The pitcher's situation motions; marks the machine and does nothing.
class PlayerPitcherStateSituation : public PlayerStateMachineBase {
  public:
    PlayerPitcherStateSituation() : PlayerStateMachineBase("DEFENDER.PITCHER.P_SITUATION") {}
};

}  // namespace Zelt::Mechanism
