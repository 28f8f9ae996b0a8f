/*
 * Places the actor at the origin with no rotation when one of three listed states starts. Other
 * states of the machine, or a missing model, leave everything as it was.
 */
#include "match/sim/actors/behaviours/PlayerRunnerStateHR.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "match/sim/actors/ActorObject.h"

namespace Zelt::Mechanism {

PlayerRunnerStateHR::PlayerRunnerStateHR() : PlayerStateMachineBase("ATTACKER.EVENT.R_HR") {
    runnerHome = {AddHash("HB_NEXT_BATTER", true), AddHash("HB_RUNNER_1", true),
                  AddHash("HB_RUNNER_2", true)};
}

void PlayerRunnerStateHR::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& info, int) {
    ActorObject* m = model();
    if (!m || !Contains(runnerHome, info.fullPathHash)) return;
    // The origin is home plate in field coordinates, so no base lookup is needed.
    m->SetPosition(engine::Vector3::zero(), true);
    m->gameObject->transform()->SetRotation(engine::Quaternion::identity());
}

}  // namespace Zelt::Mechanism
