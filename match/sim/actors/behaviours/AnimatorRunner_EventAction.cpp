/*
 * Moves a runner through his one-off clips by one of two routes, chosen by Follows() from the
 * state's hash. On a match OnStateUpdate places him at the root and OnStateMove holds back;
 * otherwise the update does nothing and the base class's move runs.
 */
#include "match/sim/actors/behaviours/AnimatorRunner_EventAction.h"

namespace Zelt::Mechanism {

AnimatorRunner_EventAction::AnimatorRunner_EventAction()
    : PlayerStateMachineBase("ATTACKER.RUNNER.EVENT_ACTION") {
    turn = {AddHash("TURN.foward_2_back", true), AddHash("TURN.back_2_foward", true)};
    tagup = {AddHash("TAG_UP.return_1b2b", true), AddHash("TAG_UP.ready_1b2b", true),
             AddHash("TAG_UP.return_3b", true), AddHash("TAG_UP.ready_3b", true)};
    balldead = {AddHash("BALL_DEAD.stop", true)};
}

// Without a model the animator's own object always follows the root.
bool AnimatorRunner_EventAction::Follows(int hash) const {
    return !model() || Contains(turn, hash) || Contains(tagup, hash) || Contains(balldead, hash);
}

void AnimatorRunner_EventAction::OnStateUpdate(engine::Animator& animator,
                                               const engine::AnimatorStateInfo& info, int) {
    if (Follows(info.fullPathHash)) FollowRootPosition(animator);
}

void AnimatorRunner_EventAction::OnStateMove(engine::Animator& animator,
                                             const engine::AnimatorStateInfo& info, int layer) {
    // The exact opposite of the update's test, so that one state is not moved by both callbacks.
    if (!Follows(info.fullPathHash)) PlayerStateMachineBase::OnStateMove(animator, info, layer);
}

}  // namespace Zelt::Mechanism
