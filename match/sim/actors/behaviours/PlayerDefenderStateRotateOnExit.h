#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// A fielder turning by Angle degrees as the state ends (mirrored for a left-hander), unless the
// play was rewound or replayed meanwhile; with ifLockMove the clip's root does not move him.
class PlayerDefenderStateRotateOnExit : public PlayerStateMachineBase {
  public:
    PlayerDefenderStateRotateOnExit() : PlayerStateMachineBase("DEFENDER.DEFENSE") {}

    void Fields(engine::FieldVisitor& visitor) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

    float Angle = 0;
    engine::Vector3 RootPosition_before;
    bool ifLockMove = false;
    bool isAfterRewind = false;
};

}  // namespace Zelt::Mechanism
