/*
 * Moves a runner through one lead-off step. Entry fixes the start and end points on the line from
 * his base to the next one, and updates then carry him by interpolation or by the clip's own
 * movement until the timer passes moveTime. Exit closes the gap if the state ended early.
 */
#include "match/sim/actors/behaviours/PlayerRunnerStateLeadMove.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/RunnerAI.h"

namespace Zelt::Mechanism {

void PlayerRunnerStateLeadMove::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("isSecond", isSecond);
    visitor.Field("motionDist", motionDist);
    visitor.Field("moveTime", moveTime);
}

void PlayerRunnerStateLeadMove::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    m_Timer.Active(true);
    RunnerAI* runner = aiRunner();
    if (!runner) return;
    // Home is picked by name after third; from the other bases the next enum value is the next
    // base.
    const MBaseType next = runner->currentBase == MBaseType::Base3
                               ? MBaseType::BaseH
                               : static_cast<MBaseType>(static_cast<int>(runner->currentBase) + 1);
    const engine::Vector3 base = Utility::GetBasePos(runner->currentBase);
    const engine::Vector3 along = (Utility::GetBasePos(next) - base).normalized();
    const float lead = runner->leadEndPosition;
    // With a lead of 3 and motionDist 0.95, the first step runs from 0 to 3 along the path and the
    // second from 3 to 3.95.
    startPos = isSecond ? base + along * lead : base;
    endPos = base + along * (isSecond ? lead + motionDist : lead);
}

void PlayerRunnerStateLeadMove::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                              int) {
    m_Timer.AddDeltaTime();
    if (!m_Timer.Active()) return;
    RunnerAI* runner = aiRunner();
    ActorObject* m = model();
    if (runner && m) {
        if (isSecond && runner->currState == runnerState::lead) {
            engine::Transform* root = m->gameObject->transform();
            root->SetPosition(root->position() + animator.deltaPosition());
        } else if (runner->currState == runnerState::wait) {
            // A second step also lands here if the runner is still waiting. At 0.25 s of a 1 s
            // moveTime he is a quarter of the way.
            m->SetPosition(engine::Vector3::Lerp(startPos, endPos, m_Timer.Time() / moveTime), true);
        }
    }
    if (m_Timer.Time() > moveTime) m_Timer.Active(false);
}

void PlayerRunnerStateLeadMove::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    // A step that ran its full time keeps the place it reached; only a shorter one is put on
    // endPos.
    if (m_Timer.Time() >= moveTime) return;
    if (ActorObject* m = model()) m->SetPosition(endPos, true);
    m_Timer.Active(false);
}

}  // namespace Zelt::Mechanism
