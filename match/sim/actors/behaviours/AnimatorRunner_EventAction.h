#pragma once
#include <vector>

#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// A runner's one-off actions ("ATTACKER.RUNNER.EVENT_ACTION"): in a turn, a tag-up or a dead-ball
// stop he moves with the clip's root; the behaviour places him itself there, so the animator does
// not move him again.
class AnimatorRunner_EventAction : public PlayerStateMachineBase {
  public:
    AnimatorRunner_EventAction();

    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

  private:
    bool Follows(int hash) const;

    std::vector<int> turn;
    std::vector<int> tagup;
    std::vector<int> balldead;
};

}  // namespace Zelt::Mechanism
