#pragma once
#include "match/sim/actors/behaviours/PlayerBatterStateHR.h"

namespace Zelt::Mechanism {

// The home-run trot at home plate ("ATTACKER.EVENT.HR.HB"): the batter starts it on the base.
class PlayerBatterStateHRHB : public PlayerBatterStateHR {
  public:
    PlayerBatterStateHRHB() : PlayerBatterStateHR("ATTACKER.EVENT.HR.HB", 4) {}
    void OnStateMachineEnter(engine::Animator&, int) override { PlaceOnOwnBase(); }
};

}  // namespace Zelt::Mechanism
