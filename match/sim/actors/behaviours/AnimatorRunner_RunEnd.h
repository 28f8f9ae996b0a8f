#pragma once
#include <vector>

#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// The ends of a run ("ATTACKER.RUNNER.RUN_ACTION.RUN_END"): the runner moves with the clip's root,
// and when an end motion is over he walks to the dugout if his run has ended for good. The 25 end
// states fall in three groups by what their end means (a base kept, out at home, out on a base or
// safe at home); the slides lead on to those ends and do nothing themselves.
class AnimatorRunner_RunEnd : public PlayerStateMachineBase {
  public:
    AnimatorRunner_RunEnd();

    // Places the runner at the root; not in the update as well: within an animator update the root
    // position stands, and every state updated is then called to move, so he would only be put
    // there again.
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

    // The end-state names below the machine by group: A (a base reached or kept: to the dugout
    // only when out), B (out at home), C (out on a base or safe at home: stood up under the pelvis
    // first), then the slides.
    static const std::vector<std::string>& BaseKeptStates();
    static const std::vector<std::string>& OutAtHomeStates();
    static const std::vector<std::string>& RunOverStates();
    static const std::vector<std::string>& SlideStates();

  private:
    std::vector<int> baseKept;
    std::vector<int> outAtHome;
    std::vector<int> runOver;
};

}  // namespace Zelt::Mechanism
