#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// A fielder running back for a ball: "RunWatchFront" turns on once the ball (or whoever will take
// it) is no more than 5 m short of him, counted from home plate, so he looks ahead again.
class PlayerDefenderStateRunWatchBack : public PlayerStateMachineBase {
  public:
    PlayerDefenderStateRunWatchBack() : PlayerStateMachineBase("DEFENDER.DEFENSE") {}

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

}  // namespace Zelt::Mechanism
