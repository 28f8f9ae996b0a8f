#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// The home-run trot ("ATTACKER.EVENT.HR"). Its parts (PlayerBatterStateHR1B to HB) put the batter
// on their base as they start, facing straight ahead.
class PlayerBatterStateHR : public PlayerStateMachineBase {
  public:
    PlayerBatterStateHR() : PlayerBatterStateHR("ATTACKER.EVENT.HR", 0) {}

    // The batter on that base (1 to 3, 4 or 0 home plate), at height 0.0001, identity rotation.
    void SetPosition(int nBase);

  protected:
    PlayerBatterStateHR(std::string hashPath, int base)
        : PlayerStateMachineBase(std::move(hashPath)), placementBase(base) {}
    void PlaceOnOwnBase() { SetPosition(placementBase); }

  private:
    int placementBase;
};

}  // namespace Zelt::Mechanism
