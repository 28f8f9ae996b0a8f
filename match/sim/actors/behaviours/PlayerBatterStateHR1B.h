#pragma once
#include "match/sim/actors/behaviours/PlayerBatterStateHR.h"

namespace Zelt::Mechanism {

// The home-run trot at first base ("ATTACKER.EVENT.HR.1B"): the batter starts it on the base.
class PlayerBatterStateHR1B : public PlayerBatterStateHR {
  public:
    PlayerBatterStateHR1B() : PlayerBatterStateHR("ATTACKER.EVENT.HR.1B", 1) {}
    void OnStateMachineEnter(engine::Animator&, int) override { PlaceOnOwnBase(); }
};

}  // namespace Zelt::Mechanism
