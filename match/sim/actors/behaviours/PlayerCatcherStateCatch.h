#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// The catcher taking the pitch; marks the machine and does nothing.
class PlayerCatcherStateCatch : public PlayerStateMachineBase {
  public:
    PlayerCatcherStateCatch() : PlayerStateMachineBase("DEFENDER.CATCHER.C_CATCH") {}
};

}  // namespace Zelt::Mechanism
