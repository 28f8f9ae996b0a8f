/*
 * Brings a leading runner back to his base in two phases driven by one timer. Up to moveTime each
 * update adds the animator's movement to the model's root; the first update after that hands the
 * runner to a linear move and stops the timer.
 */
#include "match/sim/actors/behaviours/PlayerRunnerStateLeadReturn.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/sim/offence/RunnerAI.h"

namespace Zelt::Mechanism {

void PlayerRunnerStateLeadReturn::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("moveTime", moveTime);
}

void PlayerRunnerStateLeadReturn::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    m_Timer.Active(true);
}

void PlayerRunnerStateLeadReturn::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                                int) {
    m_Timer.AddDeltaTime();
    if (!m_Timer.Active()) return;
    ActorObject* m = model();
    // With the default moveTime of -1 no elapsed time passes this test, so the clip phase is
    // skipped.
    if (m_Timer.Time() <= moveTime) {
        if (m) {
            engine::Transform* root = m->gameObject->transform();
            root->SetPosition(root->position() + animator.deltaPosition());
        }
        return;
    }
    if (RunnerAI* runner = aiRunner(); runner && m) {
        const OffenseManager* offence = Instance::OFFENSE_MANAGER();
        runner->SetLinearMove(offence ? offence->curTime : 0, m->GetPosition(),
                              Utility::GetBasePos(runner->currentBase), 2.0f, false, false);
        runner->SetTime(0);
    }
    // Stopped even when the runner or model is missing, so the hand-over is tried once per entry.
    m_Timer.Active(false);
}

}  // namespace Zelt::Mechanism
