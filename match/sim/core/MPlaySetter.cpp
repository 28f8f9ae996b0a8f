/*
 * Turns received play events into changes on the local actors and defence. A runner event is
 * applied at once to the runner's AI and model. Run and throw events are compared with the current
 * ball holder and go to the defence's reserve, while formation events go straight to the formation
 * manager. The handlers keep no state of their own and do nothing when the actor or the defence is
 * missing.
 */
#include "match/sim/core/MPlaySetter.h"

#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/decisions/DFieldFormationManager.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/RunnerAI.h"

namespace Zelt::Mechanism {

namespace {

// Running to a base and returning to it give the same base; home is reached only through RunToH.
MBaseType ReachedBase(runDirection state) {
    using R = runDirection;
    switch (state) {
        case R::RunTo1B:
        case R::Return1B:
            return MBaseType::Base1;
        case R::RunTo2B:
        case R::Return2B:
            return MBaseType::Base2;
        case R::RunTo3B:
        case R::Return3B:
            return MBaseType::Base3;
        case R::RunToH:
            return MBaseType::BaseH;
        default:
            return MBaseType::None;
    }
}

}  // namespace

void MPlaySetter::OnRunnerBaseReach(EventRunnerBaseReach e) {
    Actor* actor = Instance::GetActor(e.position);
    MBaseType base = ReachedBase(e.runState);
    // These tests precede the first write, so a rejected event leaves no half-applied runner.
    if (!actor || !actor->aiRunner || base == MBaseType::None) return;
    actor->aiRunner->SetCurrentBase(base);
    if (e.runState == runDirection::RunToH) actor->aiRunner->SetScore(true);
    // The model is optional: without one, the base and the score are still recorded.
    if (actor->model) actor->model->SetPosition(Utility::GetBasePos(base), true);
}

void MPlaySetter::OnDefenderRunToBase(EventDefenderRunToBase e) {
    DefenseManager* defense = Instance::DEFENSE_MANAGER();
    if (!defense) return;
    if (e.playerRole != defense->BallHavePlayer()) defense->ReserveDefensePacket(e);
}

void MPlaySetter::OnDefenderThrow(EventDefenderThrow e) {
    DefenseManager* defense = Instance::DEFENSE_MANAGER();
    if (!defense) return;
    if (e.throwPlayerRole != defense->BallHavePlayer()) defense->ReserveDefensePacket(e);
}

void MPlaySetter::OnDefenderFormationBehaviour(EventFormationBehav e) {
    if (DefenseManager* defense = Instance::DEFENSE_MANAGER())
        defense->FIELD_FORMATION_MANAGER()->RecieveFormationBehaviour(e);
}

}  // namespace Zelt::Mechanism
