#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// The catcher fielding; marks the machine and does nothing.
class PlayerCatcherDefense : public PlayerStateMachineBase {
  public:
    PlayerCatcherDefense() : PlayerStateMachineBase("DEFENDER.CATCHER.C_DEFENCE") {}
};

}  // namespace Zelt::Mechanism
