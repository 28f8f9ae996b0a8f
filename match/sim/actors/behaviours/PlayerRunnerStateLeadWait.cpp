/*
 * Starts a timer on entry and requests the lead_dig action once it passes kDigTime.
 */
#include "match/sim/actors/behaviours/PlayerRunnerStateLeadWait.h"

#include "match/sim/offence/RunnerAI.h"
#include "match/sim/offence/RunnerAIMotion.h"

namespace Zelt::Mechanism {

void PlayerRunnerStateLeadWait::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    m_Timer.Active(true);
}

void PlayerRunnerStateLeadWait::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    m_Timer.AddDeltaTime();
    RunnerAI* runner = aiRunner();
    // While no runner AI is found the timer stays active, so the dig can still come later; a
    // runner without a motion object loses it.
    if (!runner || !m_Timer.Active() || m_Timer.Time() <= kDigTime) return;
    if (runner->motion) runner->motion->SetRunEventAction(runner_event::lead_dig, 0);
    m_Timer.Active(false);
}

}  // namespace Zelt::Mechanism
