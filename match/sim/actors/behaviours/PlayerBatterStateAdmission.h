#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// The batter walking up; marks the machine and does nothing.
class PlayerBatterStateAdmission : public PlayerStateMachineBase {
  public:
    PlayerBatterStateAdmission() : PlayerStateMachineBase("ATTACKER.EVENT.ADMISSION") {}
};

}  // namespace Zelt::Mechanism
