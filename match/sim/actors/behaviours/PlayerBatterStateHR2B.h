#pragma once
#include "match/sim/actors/behaviours/PlayerBatterStateHR.h"

namespace Zelt::Mechanism {

// The home-run trot at second base ("ATTACKER.EVENT.HR.2B"): the batter starts it on the base.
class PlayerBatterStateHR2B : public PlayerBatterStateHR {
  public:
    PlayerBatterStateHR2B() : PlayerBatterStateHR("ATTACKER.EVENT.HR.2B", 2) {}
    void OnStateMachineEnter(engine::Animator&, int) override { PlaceOnOwnBase(); }
};

}  // namespace Zelt::Mechanism
