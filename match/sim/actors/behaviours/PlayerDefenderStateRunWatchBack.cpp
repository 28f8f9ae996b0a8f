/*
 * Clears RunWatchFront on entry, then checks on each update whether the ball is far enough out to
 * set it; nothing here clears it again before the next entry.
 */
#include "match/sim/actors/behaviours/PlayerDefenderStateRunWatchBack.h"

#include "match/sim/actors/IFielder.h"

namespace Zelt::Mechanism {

void PlayerDefenderStateRunWatchBack::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (IFielder* fielder = dPlayer()) fielder->SetParameterBool("RunWatchFront", false);
}

void PlayerDefenderStateRunWatchBack::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&,
                                                    int) {
    IFielder* fielder = dPlayer();
    if (!fielder || !fielder->ballOrCatcherPos) return;
    engine::Vector3 ball = fielder->ballOrCatcherPos();
    ball.y = 0;
    // With the fielder 44 m out the limit is 39, so a ball 40 m out sets the flag.
    if (ball.magnitude() > fielder->GetFootStepPos().magnitude() - 5.0f)
        fielder->SetParameterBool("RunWatchFront", true);
}

}  // namespace Zelt::Mechanism
