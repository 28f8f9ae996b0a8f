#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// A lead-off step before the pitch. The first step slides the waiting runner from his base to
// his lead distance along the base path in moveTime; the second (isSecond) lets the clip's root
// carry him motionDist further while he leads. Either way he ends where the step ends even if the
// state is cut short.
class PlayerRunnerStateLeadMove : public PlayerStateMachineBase {
  public:
    void Fields(engine::FieldVisitor& visitor) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    // The behaviour places the runner itself.
    void OnStateMove(engine::Animator&, const engine::AnimatorStateInfo&, int) override {}
    static constexpr bool kOnlyTakesRootMotion = true;

    bool isSecond = false;
    float motionDist = 0.95f;
    float moveTime = 1;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
};

}  // namespace Zelt::Mechanism
