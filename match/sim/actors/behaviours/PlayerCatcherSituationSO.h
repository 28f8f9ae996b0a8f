#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// The catcher's strikeout situation; marks the machine and does nothing.
class PlayerCatcherSituationSO : public PlayerStateMachineBase {
  public:
    PlayerCatcherSituationSO() : PlayerStateMachineBase("DEFENDER.CATCHER.C_SITUATION.C_SO") {}
};

}  // namespace Zelt::Mechanism
