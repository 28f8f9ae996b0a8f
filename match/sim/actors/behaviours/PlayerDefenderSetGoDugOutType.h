#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// Tells the fielder, as the state starts, how and when he walks off to the dugout.
class PlayerDefenderSetGoDugOutType : public PlayerStateMachineBase {
  public:
    void Fields(engine::FieldVisitor& visitor) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

    int Type = 0;
    float Time = 0;
};

}  // namespace Zelt::Mechanism
