/*
 * Watches the playing state and sets the "Idle" trigger once it has run far enough, stepping the
 * fielder along the ground first if asked.
 */
#include "match/sim/actors/behaviours/PlayerDefenderSetIdle.h"

#include "engine/FieldVisitor.h"
#include "engine/animation/Animator.h"

namespace Zelt::Mechanism {

void PlayerDefenderSetIdle::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("PosChange", PosChange);
    visitor.Field("TargetRate", TargetRate);
}

void PlayerDefenderSetIdle::OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                                        int layer) {
    // During a cross-fade only the state that plays on counts.
    if (animator.GetCurrentAnimatorStateInfo(layer).fullPathHash != info.fullPathHash) return;
    if (PosChange) HorizontalStep(animator);
    // A TargetRate of 0.8 on a two-second state fires at 1.6 seconds.
    if (info.normalizedTime >= TargetRate) animator.SetTrigger("Idle");
}

}  // namespace Zelt::Mechanism
