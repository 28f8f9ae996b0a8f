#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// A fielder being put on the field; marks the machine and does nothing.
class PlayerDefenderStateCreate : public PlayerStateMachineBase {
  public:
    PlayerDefenderStateCreate() : PlayerStateMachineBase("DEFENDER.CREATE") {}
};

}  // namespace Zelt::Mechanism
