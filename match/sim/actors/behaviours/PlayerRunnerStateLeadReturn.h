#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// Back to the base from a lead: the clip's root carries the runner for moveTime, then a straight
// move takes him onto the base in 2 s.
class PlayerRunnerStateLeadReturn : public PlayerStateMachineBase {
  public:
    void Fields(engine::FieldVisitor& visitor) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    // The behaviour places the runner itself.
    void OnStateMove(engine::Animator&, const engine::AnimatorStateInfo&, int) override {}
    static constexpr bool kOnlyTakesRootMotion = true;

    float moveTime = -1;
};

}  // namespace Zelt::Mechanism
