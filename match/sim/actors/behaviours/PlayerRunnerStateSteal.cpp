/*
 * Sets up the steal ceremony as its state machine is entered, before a single take is chosen. The
 * runner is placed by his run state, the StealBase event goes out, and the drawn take is written
 * to the animator as an integer parameter. Without a model none of this happens.
 */
#include "match/sim/actors/behaviours/PlayerRunnerStateSteal.h"

#include "engine/Random.h"
#include "foundation/EnumName.h"
#include "match/sim/actors/ActorAnimation.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/actors/AniParamFunc.h"
#include "match/sim/actors/AnimatorEvent.h"
#include "match/sim/actors/atk_common.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/RunnerAI.h"

namespace Zelt::Mechanism {

int PlayerRunnerStateSteal::DetailOf(int draw) {
    // Draws 0 to 33 give 2, 34 to 66 give 3 and 67 to 99 give 1: 34, 33 and 33 chances in 100.
    if (draw <= 33) return 2;
    return draw <= 66 ? 3 : 1;
}

void PlayerRunnerStateSteal::OnStateMachineEnter(engine::Animator&, int) {
    ActorObject* m = model();
    if (!m) return;
    const int draw = engine::Random::Range(0, 100);
    if (RunnerAI* runner = aiRunner()) {
        // Other run states keep their place and heading, but the event and the take still follow.
        if (runner->runState == runDirection::OnBase3B) {
            m->LookAt(Utility::GetBasePos(MBaseType::Base1));
            m->SetPosition(Utility::GetBasePos(MBaseType::Base3), true);
        } else if (runner->runState == runDirection::OnBase2B) {
            m->LookAt(Utility::GetBasePos(MBaseType::BaseH));
            m->SetPosition(Utility::GetBasePos(MBaseType::Base2), true);
        }
    }
    ActorAnimation::AnimEvent().OnEvent(AnimatorEvent::Type::StealBase);
    AniParamFunc::SetInt(_actor, EnumToName(atk_common::nEventDetailType), DetailOf(draw));
}

}  // namespace Zelt::Mechanism
