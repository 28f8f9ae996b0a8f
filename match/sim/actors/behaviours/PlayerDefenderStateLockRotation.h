#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// A fielder held in place: the clip's root neither moves nor turns him.
class PlayerDefenderStateLockRotation : public PlayerStateMachineBase {
  public:
    PlayerDefenderStateLockRotation() : PlayerStateMachineBase("DEFENDER.DEFENSE") {}
    void OnStateMove(engine::Animator&, const engine::AnimatorStateInfo&, int) override {}
    static constexpr bool kOnlyTakesRootMotion = true;
};

}  // namespace Zelt::Mechanism
