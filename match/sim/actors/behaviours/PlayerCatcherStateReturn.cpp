/*
 * Turns the catcher's return states into ball events and moves him with the root in the strikeout
 * throws. Entering a state raises the event on the shared AnimEvent(), while the move callback
 * only places him.
 */
#include "match/sim/actors/behaviours/PlayerCatcherStateReturn.h"

#include "match/sim/actors/ActorAnimation.h"
#include "match/sim/actors/AnimatorEvent.h"

namespace Zelt::Mechanism {
PlayerCatcherStateReturn::PlayerCatcherStateReturn() : PlayerStateMachineBase("DEFENDER.CATCHER.C_RETURN") {
    returns = {AddHash("HD_return_1", true), AddHash("HD_return_15", true), AddHash("HD_return_16", true),
               AddHash("HD_return_17", true)};
    strikeoutThrows = {AddHash("HD_STRIKEOUT_THROW_1_AC", true), AddHash("HD_STRIKEOUT_THROW_2_AC", true),
                       AddHash("HD_STRIKEOUT_THROW_3_AC", true)};
    // The order matters: OnStateEnter picks the event by index, 0 for first, 1 for the pitcher, 2
    // for third.
    strikeoutEnds = {AddHash("HD_STRIKEOUT_THROW_1_END", true), AddHash("HD_STRIKEOUT_THROW_2_END", true),
                     AddHash("HD_STRIKEOUT_THROW_3_END", true)};
}

void PlayerCatcherStateReturn::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& info, int) {
    using T = AnimatorEvent::Type;
    AnimatorEvent& events = ActorAnimation::AnimEvent();
    const int hash = info.fullPathHash;
    if (Contains(returns, hash)) events.OnEvent(T::CatcherReturn);
    if (hash == strikeoutEnds[0]) events.OnEvent(T::CatcherReturn1B);
    // The middle throw raises the same event as a plain return.
    if (hash == strikeoutEnds[1]) events.OnEvent(T::CatcherReturn);
    if (hash == strikeoutEnds[2]) events.OnEvent(T::CatcherReturn3B);
}

void PlayerCatcherStateReturn::OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                                           int) {
    // Plain returns get no movement here, not even the base class's.
    if (Contains(strikeoutThrows, info.fullPathHash) || Contains(strikeoutEnds, info.fullPathHash))
        FollowRootPosition(animator);
}

}  // namespace Zelt::Mechanism
