#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// A fielder turning to his fore-hand side as the state starts, then moving with the clip's root.
class PlayerDefenderStateRotateForeHand : public PlayerStateMachineBase {
  public:
    PlayerDefenderStateRotateForeHand() : PlayerStateMachineBase("DEFENDER.DEFENSE") {}
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        Turn(animator, isLeftHand() ? -90.0f : 90.0f);
    }
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        FollowRootPosition(animator);
    }
};

}  // namespace Zelt::Mechanism
