#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// A fielder moving with the clip's root without turning with it.
class PlayerDefenderStateLockRotation_Move : public PlayerStateMachineBase {
  public:
    PlayerDefenderStateLockRotation_Move() : PlayerStateMachineBase("DEFENDER.DEFENSE") {}
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        FollowRootPosition(animator);
    }
};

}  // namespace Zelt::Mechanism
