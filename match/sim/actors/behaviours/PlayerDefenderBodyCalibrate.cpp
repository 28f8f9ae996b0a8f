/*
 * Adds a growing turn to a fielder's body on top of the clip. OnStateEnter claims the actor's
 * IKStateMachineHash, and OnStateIK turns the body only while that claim stands. OnStateMove
 * separately handles the ground step and the return to idle.
 */
#include "match/sim/actors/behaviours/PlayerDefenderBodyCalibrate.h"

#include "engine/FieldVisitor.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/animation/Animator.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/IFielder.h"
#include "match/sim/core/IDefence.h"
#include "match/sim/core/Instance.h"

namespace Zelt::Mechanism {

// reductionRate is left out because OnStateEnter derives it from the two times.
void PlayerDefenderBodyCalibrate::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("CalibrationAngle", CalibrationAngle);
    visitor.Field("StartTime", StartTime);
    visitor.Field("EndTime", EndTime);
    visitor.Field("PosChange", PosChange);
    visitor.Field("setIdle", setIdle);
}

void PlayerDefenderBodyCalibrate::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& info,
                                               int) {
    if (!_actor || _actor->IKStateMachineHash == info.shortNameHash) return;
    _actor->IKStateMachineHash = info.shortNameHash;
    // Scales the time window to 0..1, so EndTime has to lie above StartTime.
    reductionRate = 1.0f / (EndTime - StartTime);
}

void PlayerDefenderBodyCalibrate::OnStateMove(engine::Animator& animator,
                                              const engine::AnimatorStateInfo& info, int layer) {
    if (PosChange) HorizontalStep(animator);
    if (!setIdle) return;
    const engine::AnimatorStateInfo current = animator.GetCurrentAnimatorStateInfo(layer);
    // While another state is the layer's current one, idle is not asked for; after that, one full
    // play is needed.
    if (current.fullPathHash != info.fullPathHash || current.normalizedTime < 1.0f) return;
    IFielder* fielder = dPlayer();
    const IDefence* defence = Instance::DEFENCE();
    if (fielder && defence) fielder->AddActAnimation(defence->CurTime(), "Idle");
}

void PlayerDefenderBodyCalibrate::OnStateIK(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                                            int layer) {
    if (animator.IsInTransition(layer) || !_actor || _actor->IKStateMachineHash != info.shortNameHash) return;
    const float angle = isLeftHand() ? -CalibrationAngle : CalibrationAngle;
    // With an angle of 30 from 0.2 to 0.6 the rate is 2.5, so at 0.4 the turn is 15 degrees, or
    // -15 for a left-hander.
    const float a = engine::Mathf::Lerp(0.0f, angle, (info.normalizedTime - StartTime) * reductionRate);
    animator.SetBodyRotation(engine::Quaternion::AngleAxis(a, engine::Vector3::up()) *
                             animator.bodyRotation());
}

}  // namespace Zelt::Mechanism
