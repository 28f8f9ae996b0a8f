/*
 * Runs the pitcher's delivery by sorting states into two groups of path hashes and firing
 * animation events as they start and end. Entry also writes the state's short hash to the actor,
 * and OnStateMove moves the pitcher only while that hash still matches, so a state must be entered
 * before it can move him. A rewound pitch-end state fires no events and sets m_bAdjustPosition,
 * which the move step obeys.
 */
#include "match/sim/actors/behaviours/PlayerPitcherStateThrow.h"

#include "engine/animation/Animator.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorAnimation.h"
#include "match/sim/actors/AnimatorEvent.h"
#include "match/sim/actors/IFielder.h"

namespace Zelt::Mechanism {

PlayerPitcherStateThrow::PlayerPitcherStateThrow() : PlayerStateMachineBase("DEFENDER.PITCHER.P_THROW") {
    pitching = {AddHash("P_throw_1", true), AddHash("P_throw_2", true),
                AddHash("P_homerun_derby_throw", true), AddHash("P_L_homerun_derby_throw", true)};
    pitchEnd = {AddHash("P_throw_end", true), AddHash("P_homerun_derby_throw_end", true),
                AddHash("P_L_homerun_derby_throw_end", true), AddHash("P_throw_end_cut", true)};
}

bool PlayerPitcherStateThrow::IsPitching(int hash) const { return Contains(pitching, hash); }

bool PlayerPitcherStateThrow::IsPitchEnd(int hash) const { return Contains(pitchEnd, hash); }

void PlayerPitcherStateThrow::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                                           int) {
    if (!_actor) return;
    // Reset on each entry, so a hold lasts for one state only.
    m_bAdjustPosition = false;
    AnimatorEvent& events = ActorAnimation::AnimEvent();
    if (IsPitching(info.fullPathHash)) events.OnEvent(AnimatorEvent::Type::ThrowStart);
    if (IsPitchEnd(info.fullPathHash)) {
        // A rewound play replays the delivery; the ball was released once already.
        if (animator.GetBool("PRewind")) {
            m_bAdjustPosition = true;
        } else {
            events.OnEvent(AnimatorEvent::Type::Throw);
            events.OnEvent(AnimatorEvent::Type::CatcherCatchReady);
        }
    }
    if (_actor->IKStateMachineHash != info.shortNameHash) _actor->IKStateMachineHash = info.shortNameHash;
}

void PlayerPitcherStateThrow::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& info, int) {
    if (IsPitching(info.fullPathHash)) ActorAnimation::AnimEvent().OnEvent(AnimatorEvent::Type::ThrowEnd);
}

void PlayerPitcherStateThrow::OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                                          int layer) {
    // No root motion is applied while the layer is blending, or once another state has put its own
    // hash on the actor.
    if (!_actor || animator.IsInTransition(layer) || _actor->IKStateMachineHash != info.shortNameHash) return;
    ActorObject* m = model();
    // The hold flag is tested after this branch, so it has no effect on a pitcher without a model.
    if (!m) {
        MoveControllerToRoot(animator);
        return;
    }
    if (m_bAdjustPosition) return;
    FollowRootPositionRotation(animator, *m);
    // Read after the root step, so the mound check gets the height the pitcher has just reached.
    if (IFielder* fielder = dPlayer(); fielder && fielder->MoundCheckException)
        fielder->SetMoundCheckHeightModify(m->GetPosition().y);
}

}  // namespace Zelt::Mechanism
