#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// A fielder turning to his back-hand side as the state starts, then moving with the clip's root.
class PlayerDefenderStateRotateBackHand : public PlayerStateMachineBase {
  public:
    PlayerDefenderStateRotateBackHand() : PlayerStateMachineBase("DEFENDER.DEFENSE") {}
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        Turn(animator, isLeftHand() ? 90.0f : -90.0f);
    }
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        FollowRootPosition(animator);
    }
};

}  // namespace Zelt::Mechanism
