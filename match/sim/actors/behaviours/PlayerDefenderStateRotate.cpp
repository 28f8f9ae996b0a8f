/*
 * Turns a fielder once on entry, then steps him by the root's travel since that moment. Entry
 * stores the gap between the clip's root and the fielder's transform, and every move hands that
 * gap to RootOffsetStep.
 */
#include "match/sim/actors/behaviours/PlayerDefenderStateRotate.h"

#include "engine/FieldVisitor.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "match/sim/actors/IFielder.h"

namespace Zelt::Mechanism {

void PlayerDefenderStateRotate::Fields(engine::FieldVisitor& visitor) { visitor.Field("Angle", Angle); }

void PlayerDefenderStateRotate::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                             int) {
    Turn(animator, isLeftHand() ? -Angle : Angle);
    // Taken after Turn, so the gap already reflects the turned fielder.
    RootPosition_before = animator.rootPosition() - animator.transform()->position();
    if (IFielder* fielder = dPlayer()) fielder->ReCalculateRotate();
}

void PlayerDefenderStateRotate::OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                            int) {
    RootOffsetStep(animator, RootPosition_before);
}

}  // namespace Zelt::Mechanism
