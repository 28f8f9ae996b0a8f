#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// A fielder turning and moving with the clip's root.
class PlayerDefenderStateRotationAndMove : public PlayerStateMachineBase {
  public:
    PlayerDefenderStateRotationAndMove() : PlayerStateMachineBase("DEFENDER.DEFENSE") {}
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        FollowRootRotation(animator);
        FollowRootPosition(animator);
    }
};

}  // namespace Zelt::Mechanism
