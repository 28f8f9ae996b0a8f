/*
 * Keeps the runner at the clip's root and, as an end state is left, decides from its hash whether
 * he goes to the dugout. The name lists feed the constructor, which hashes them into the groups
 * that OnStateExit searches in turn. A state in none of the groups changes nothing on exit.
 */
#include "match/sim/actors/behaviours/AnimatorRunner_RunEnd.h"

#include "match/sim/actors/ActorObject.h"
#include "match/sim/offence/RunnerAI.h"

namespace Zelt::Mechanism {

// Being in this list does not settle the runner's fate: OnStateExit still asks his isOut.
const std::vector<std::string>& AnimatorRunner_RunEnd::BaseKeptStates() {
    static const std::vector<std::string> names = {"BASE_1.NORMAL.normal_1b_end",
                                                   "BASE_1.COMPETE_1.compete1_1b_return_end",
                                                   "BASE_1.COMPETE_2.compete2_1b_return_end",
                                                   "BASE_1.OVER_RETURN_1.over_return1_1b",
                                                   "BASE_1.OVER_RETURN_2.over_return2_1b_end",
                                                   "BASE_1.BREAK.normal_2b3b_end",
                                                   "BASE_2_3.NORMAL.normal_2b3b_end",
                                                   "BASE_2_3.BREAK.normal_2b3b_end",
                                                   "BASE_2_3.HEAD_FIRST.safe",
                                                   "BASE_2_3.LEG.safe",
                                                   "BASE_2_3.OVER_RETURN.over_return_3b"};
    return names;
}

const std::vector<std::string>& AnimatorRunner_RunEnd::OutAtHomeStates() {
    static const std::vector<std::string> names = {"BASE_4.TOUCH.out", "BASE_4.LEG.out"};
    return names;
}

// Outs on a base stand beside safe arrivals at home because both finish the run, so isOut is not
// asked.
const std::vector<std::string>& AnimatorRunner_RunEnd::RunOverStates() {
    static const std::vector<std::string> names = {
        "BASE_1.OUT.out_1b", "BASE_2_3.HEAD_FIRST.out", "BASE_2_3.LEG.out",    "BASE_4.TOUCH.safe",
        "BASE_4.LEG.safe",   "BASE_4.HEAD_FIRST.safe",  "BASE_4.NORMAL.normal"};
    return names;
}

const std::vector<std::string>& AnimatorRunner_RunEnd::SlideStates() {
    static const std::vector<std::string> names = {"BASE_2_3.HEAD_FIRST.sliding", "BASE_2_3.LEG.sliding",
                                                   "BASE_4.TOUCH.sliding", "BASE_4.LEG.sliding",
                                                   "BASE_4.HEAD_FIRST.sliding"};
    return names;
}

AnimatorRunner_RunEnd::AnimatorRunner_RunEnd()
    : PlayerStateMachineBase("ATTACKER.RUNNER.RUN_ACTION.RUN_END") {
    // OnStateExit compares these hashes with fullPathHash, so a name must match its animator state
    // exactly; one that does not simply drops out of its group.
    for (const std::string& name : BaseKeptStates()) baseKept.push_back(AddHash(name, true));
    for (const std::string& name : OutAtHomeStates()) outAtHome.push_back(AddHash(name, true));
    for (const std::string& name : RunOverStates()) runOver.push_back(AddHash(name, true));
    // The slide hashes are registered with the base class but kept in no group, so leaving a slide
    // falls through every branch of OnStateExit.
    for (const std::string& name : SlideStates()) AddHash(name, true);
}

void AnimatorRunner_RunEnd::OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    FollowRootPosition(animator);
}

void AnimatorRunner_RunEnd::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& info, int) {
    RunnerAI* runner = aiRunner();
    if (!runner) return;
    const int hash = info.fullPathHash;
    if (Contains(baseKept, hash)) {
        // Leaving BASE_2_3.LEG.safe with isOut false keeps the runner's present state; with isOut
        // true the same exit sends him off.
        if (runner->isOut) runner->SetRunnerState(runnerState::moveDugout, 0, false);
    } else if (Contains(outAtHome, hash)) {
        runner->SetRunnerState(runnerState::moveDugout, 0, false);
    } else if (Contains(runOver, hash)) {
        // The foot step is put right before the state changes, so the walk starts from there.
        // Without a model only this step is skipped; the runner still leaves.
        if (ActorObject* m = model()) m->RepositionFootStep();
        runner->SetRunnerState(runnerState::moveDugout, 0, false);
    }
}

}  // namespace Zelt::Mechanism
