/*
 * Holds the batter to the clip's root in the two walk states and hands other states to the base
 * class's move. Both callbacks test against the hashes the constructor stores.
 */
#include "match/sim/actors/behaviours/PlayerBatterStateBB.h"

namespace Zelt::Mechanism {

PlayerBatterStateBB::PlayerBatterStateBB() : PlayerStateMachineBase("ATTACKER.EVENT.BB") {
    walks = {AddHash("right", true), AddHash("left", true)};
}

void PlayerBatterStateBB::OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                                      int layer) {
    if (Contains(walks, info.fullPathHash)) {
        FollowRootPosition(animator);
    } else {
        PlayerStateMachineBase::OnStateMove(animator, info, layer);
    }
}

void PlayerBatterStateBB::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                                      int) {
    // A last placement as the walk is left; other states get nothing here.
    if (Contains(walks, info.fullPathHash)) FollowRootPosition(animator);
}

}  // namespace Zelt::Mechanism
