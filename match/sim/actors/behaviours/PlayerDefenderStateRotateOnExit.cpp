/*
 * Holds a fielder's turn back until his state ends. Entry notes the PRewind flag, exit compares it
 * and either returns or turns him and stores the new root gap, and OnStateMove steps him from that
 * gap.
 */
#include "match/sim/actors/behaviours/PlayerDefenderStateRotateOnExit.h"

#include "engine/FieldVisitor.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "match/sim/actors/IFielder.h"

namespace Zelt::Mechanism {

void PlayerDefenderStateRotateOnExit::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("Angle", Angle);
    visitor.Field("ifLockMove", ifLockMove);
}

void PlayerDefenderStateRotateOnExit::OnStateEnter(engine::Animator& animator,
                                                   const engine::AnimatorStateInfo&, int) {
    // Only a change of the flag cancels the turn: a flag set on entry and still set on exit lets
    // it happen.
    isAfterRewind = animator.GetBool("PRewind");
}

void PlayerDefenderStateRotateOnExit::OnStateExit(engine::Animator& animator,
                                                  const engine::AnimatorStateInfo&, int) {
    // A rewind between entry and exit has put the fielder where he must stand: no turn.
    if (animator.GetBool("PRewind") != isAfterRewind) return;
    if (IFielder* fielder = dPlayer()) fielder->ClearRotation(true);
    Turn(animator, isLeftHand() ? -Angle : Angle);
    RootPosition_before = animator.rootPosition() - animator.transform()->position();
}

void PlayerDefenderStateRotateOnExit::OnStateMove(engine::Animator& animator,
                                                  const engine::AnimatorStateInfo&, int) {
    // The lock needs a model; without one the root step runs even with ifLockMove set.
    if (model() && ifLockMove) return;
    RootOffsetStep(animator, RootPosition_before);
}

}  // namespace Zelt::Mechanism
