#pragma once
#include "match/sim/actors/behaviours/PlayerBatterStateHR.h"

namespace Zelt::Mechanism {

// The home-run trot at third base ("ATTACKER.EVENT.HR.3B"): the batter starts it on the base.
class PlayerBatterStateHR3B : public PlayerBatterStateHR {
  public:
    PlayerBatterStateHR3B() : PlayerBatterStateHR("ATTACKER.EVENT.HR.3B", 3) {}
    void OnStateMachineEnter(engine::Animator&, int) override { PlaceOnOwnBase(); }
};

}  // namespace Zelt::Mechanism
