#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// Taking the catcher's return throw ("DEFENDER.PITCHER.P_RETURN"): the pitcher moves and turns with
// the clip's root.
class PlayerPitcherStateReturn : public PlayerStateMachineBase {
  public:
    PlayerPitcherStateReturn() : PlayerStateMachineBase("DEFENDER.PITCHER.P_RETURN") {}
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        FollowRootPositionRotation(animator);
    }
};

}  // namespace Zelt::Mechanism
