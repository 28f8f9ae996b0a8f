/*
 * Raises the event that puts the ball in the fielder's hand after a delay. Entering the state arms
 * the timer, and each update advances it until AttachTime is passed.
 */
#include "match/sim/actors/behaviours/PlayerDefenderStateAttachBall2Hand.h"

#include "engine/FieldVisitor.h"
#include "match/sim/actors/ActorAnimation.h"
#include "match/sim/actors/AnimatorEvent.h"

namespace Zelt::Mechanism {

void PlayerDefenderStateAttachBall2Hand::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("AttachTime", AttachTime);
}

void PlayerDefenderStateAttachBall2Hand::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&,
                                                      int) {
    m_Timer.Active(true);
}

void PlayerDefenderStateAttachBall2Hand::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&,
                                                       int) {
    m_Timer.AddDeltaTime();
    // The time must exceed AttachTime, not just reach it.
    if (m_Timer.Active() && m_Timer.Time() > AttachTime) {
        ActorAnimation::AnimEvent().OnEvent(AnimatorEvent::Type::AttachBall2Hand);
        // Disarming the timer here keeps later updates of the same entry from raising the event
        // again.
        m_Timer.Active(false);
    }
}

}  // namespace Zelt::Mechanism
