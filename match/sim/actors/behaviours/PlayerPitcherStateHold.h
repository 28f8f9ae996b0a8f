#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// The pick-off moves ("DEFENDER.PITCHER.P_HOLD"): the pitcher stands where the clip's root goes.
class PlayerPitcherStateHold : public PlayerStateMachineBase {
  public:
    PlayerPitcherStateHold() : PlayerStateMachineBase("DEFENDER.PITCHER.P_HOLD") {}
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        FollowRootPosition(animator);
    }
};

}  // namespace Zelt::Mechanism
