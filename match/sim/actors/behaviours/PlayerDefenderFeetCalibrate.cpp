/*
 * Shifts a fielder's body vertically so that his feet meet the ground. OnStateEnter works out the
 * full shift in yDiff, and OnStateIK subtracts all or part of it from the body position as fTime
 * runs. The fielder's own height correction is read on entry and updated as the shift changes.
 */
#include "match/sim/actors/behaviours/PlayerDefenderFeetCalibrate.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/IFielder.h"

namespace Zelt::Mechanism {

void PlayerDefenderFeetCalibrate::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("newSetup", newSetup);
    visitor.Field("DurationTime", DurationTime);
    visitor.Field("bounceBackOption", bounceBackOption);
    visitor.Field("bounceBackStartTime", bounceBackStartTime);
    visitor.Field("bounceBackTime", bounceBackTime);
}

void PlayerDefenderFeetCalibrate::OnStateEnter(engine::Animator& animator,
                                               const engine::AnimatorStateInfo& info, int) {
    IFielder* fielder = dPlayer();
    if (!fielder) return;
    if (_actor->IKStateMachineHash != info.shortNameHash) _actor->IKStateMachineHash = info.shortNameHash;
    const float correction = fielder->MoundCheckYModify;
    // Without newSetup, or in a rewind, the fielder's correction is taken as it is and the ground
    // is not measured.
    if (!newSetup || animator.GetBool("PRewind")) {
        yDiff = correction;
    } else if (correction != 0) {
        const engine::Vector3 p = animator.transform()->position();
        float ground = 0;
        if (engine::Physics::HeightBelow({p.x, 20, p.z}, 200,
                                         engine::LayerMask::GetMask({"Floor", "Floor_Mound"}), ground))
            ground = std::max(0.0001f, ground);
        // A correction of 0.25 over ground at 0.2 leaves 0.05 to lower the body by; a negative
        // result raises it.
        yDiff = correction - ground;
        fTime = 0;
        fielder->SetMoundCheckException(false);
        fielder->SetMoundCheckHeightModify(yDiff);
    } else {
        yDiff = 0;
    }
}

void PlayerDefenderFeetCalibrate::OnStateIK(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                            int) {
    IFielder* fielder = dPlayer();
    if (!fielder) return;
    fTime += engine::Time::deltaTime();
    float m = yDiff;
    if (newSetup && DurationTime > 0 && fTime <= DurationTime) {
        // The angle runs from 270 to 360 degrees, so 1 + sin climbs from 0 to 1, slowly at first.
        // Halfway, at 315 degrees, about 0.29 of yDiff is applied.
        const float degrees = (fTime / DurationTime) * 90.0f + 270.0f;
        m = engine::Mathf::Lerp(0.0f, yDiff, 1.0f + std::sin(degrees * engine::Mathf::Deg2Rad));
    }
    if (bounceBackOption && fTime > bounceBackStartTime) {
        // With bounceBackTime 0 this test cannot hold once the start has passed, so the division
        // below is not reached and the shift drops straight to 0.
        if (fTime <= bounceBackStartTime + bounceBackTime) {
            m = engine::Mathf::Lerp(yDiff, 0.0f, (fTime - bounceBackStartTime) / bounceBackTime);
        } else {
            m = 0;
        }
        // The fielder is told the reduced shift too, so his stored height keeps step with the
        // body.
        fielder->SetMoundCheckHeightModify(m);
    }
    animator.SetBodyPosition(animator.bodyPosition() - engine::Vector3{0, m, 0});
}

}  // namespace Zelt::Mechanism
