#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// A fielder turning by Angle degrees as the state starts (mirrored for a left-hander); the clip's
// root then moves him only by what it moves after the turn.
class PlayerDefenderStateRotate : public PlayerStateMachineBase {
  public:
    PlayerDefenderStateRotate() : PlayerStateMachineBase("DEFENDER.DEFENSE") {}

    void Fields(engine::FieldVisitor& visitor) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

    float Angle = 0;
    engine::Vector3 RootPosition_before;
};

}  // namespace Zelt::Mechanism
