#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// A fielder leaving or taking the field between halves; does nothing.
class PlayerDefenderStateChangeInning : public PlayerStateMachineBase {
  public:
    PlayerDefenderStateChangeInning() = default;
};

}  // namespace Zelt::Mechanism
