#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// The moment a fielder takes the ball from the glove into his throwing hand: AttachTime seconds
// after the state starts, once per entry.
class PlayerDefenderStateAttachBall2Hand : public PlayerStateMachineBase {
  public:
    PlayerDefenderStateAttachBall2Hand() : PlayerStateMachineBase("DEFENDER.DEFENSE") {}

    void Fields(engine::FieldVisitor& visitor) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

    float AttachTime = 0;
};

}  // namespace Zelt::Mechanism
