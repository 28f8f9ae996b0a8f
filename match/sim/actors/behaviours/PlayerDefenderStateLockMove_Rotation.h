#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// A fielder turning with the clip's root without moving with it.
class PlayerDefenderStateLockMove_Rotation : public PlayerStateMachineBase {
  public:
    PlayerDefenderStateLockMove_Rotation() : PlayerStateMachineBase("DEFENDER.DEFENSE") {}
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        FollowRootRotation(animator);
    }
};

}  // namespace Zelt::Mechanism
