#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// The pitcher between pitches; marks the machine and does nothing.
class PlayerPitcherStateWait : public PlayerStateMachineBase {
  public:
    PlayerPitcherStateWait() : PlayerStateMachineBase("DEFENDER.PITCHER.P_WAIT") {}
};

}  // namespace Zelt::Mechanism
