#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// A fielder turning round as the state starts, then moving with the clip's root.
class PlayerDefenderStateRotateBack : public PlayerStateMachineBase {
  public:
    PlayerDefenderStateRotateBack() : PlayerStateMachineBase("DEFENDER.DEFENSE") {}
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        Turn(animator, 180.0f);
    }
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        FollowRootPosition(animator);
    }
};

}  // namespace Zelt::Mechanism
