/*
 * Ties a player's role and identity to the scene side, animation driver and decision maker that do
 * the work. The role has to be set before the AI setters run, because they check it and return
 * without effect for the wrong one. Calls on a part that has not been made are skipped, so an
 * actor without a scene object still holds its identity.
 */
#include "match/sim/actors/Actor.h"

#include "engine/GameObject.h"
#include "foundation/EnumName.h"
#include "match/sim/actors/ActorAnimation.h"
#include "match/sim/actors/ActorGraphic.h"
#include "match/sim/actors/AniParamFunc.h"
#include "match/sim/actors/IFielder.h"
#include "match/sim/actors/atk_common.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/RunnerAI.h"

namespace Zelt::Mechanism {

Actor::Actor() = default;
Actor::~Actor() = default;

void Actor::SetPlayerDefault(engine::GameObject* goPlayer, PlayerPitcherHand pitchHand, bool bHomeTeam,
                             bool bLeft, int uniqueID, int card, int uniform) {
    playerUniqueTID = uniqueID;
    cardTID = card;
    uniformTID = uniform;
    pitcherHand = pitchHand;
    isHomeTeam = bHomeTeam;
    isLeftHand = bLeft;
    // Identity and hands are already stored here, while the model and driver stay as they were.
    if (!goPlayer) return;
    if (!model) model = std::make_unique<ActorObject>();
    model->Setting(goPlayer, isLeftHand);
    // The driver's constructor reads the scene object through model, so the model has to exist by
    // now.
    if (!actorAnim) actorAnim = std::make_unique<ActorAnimation>(this);
}

void Actor::SetDefenseAI() {
    if (!isDefender()) return;
    if (!dPlayer) dPlayer = IFielder::Make();
    dPlayer->SetPlayer(this);
    // A catcher gets false whatever his own hand is; other defenders pass theirs on.
    AniParamFunc::SetBool(this, "LeftHand", isCatcher() ? false : isLeftHand);
    AniParamFunc::SetBool(this, "Infielder", isInfielder());
}

void Actor::SetRunnerAI() {
    if (!isBatter() && !isRunner()) return;
    if (!aiRunner) aiRunner = std::make_unique<RunnerAI>();
    aiRunner->Initialize(this);
    AniParamFunc::SetBool(this, kEnumName<atk_common::bLeft>, isLeftHand);
    aiRunner->SetRunnerState(runnerState::wait, 0, true);
}

// The driver goes by role: for a defender it also resets dPlayer, and for a batter or runner it
// raises the wait event.
void Actor::Reset() {
    if (actorAnim) actorAnim->Reset();
    if (model) model->RepositionFootStep();
    if (actorGraphic) actorGraphic->RepositionFootStep(true);
}

void Actor::SetActive(bool active) {
    if (!model || !model->gameObject) return;
    model->gameObject->SetActive(active);
    // Hands the animator's player behaviours to this actor once the object is shown; the call
    // returns early when they already serve it.
    if (active && actorAnim) actorAnim->ResetStateMachine();
}

void Actor::Pause() {
    if (actorAnim) actorAnim->Pause();
}

void Actor::UnPause() {
    if (actorAnim) actorAnim->UnPause();
}

void Actor::SwitchPartsRole() {
    if (actorGraphic) actorGraphic->SwitchPartsRole(playerRole);
}

void Actor::SwitchBatter2RunnerParts() {
    if (actorGraphic) actorGraphic->SwitchBatter2RunnerParts();
}

void Actor::ExceptActiveParts_Camera(bool active) {
    if (isCatcher() && actorGraphic) actorGraphic->ActiveCacherParts_Camera(active);
}

bool Actor::isRunner() const { return Utility::IsRunner(playerRole); }
bool Actor::isDefender() const { return Utility::IsDefenser(playerRole); }
bool Actor::isInfielder() const { return Utility::IsInFielder(playerRole); }
bool Actor::isOutfielder() const { return Utility::IsOutFielder(playerRole); }
bool Actor::isJudge() const { return Utility::IsJudge(playerRole); }
bool Actor::isCoach() const { return Utility::IsCoach(playerRole); }

engine::Animator* Actor::animator() const { return actorAnim ? actorAnim->animator() : nullptr; }

}  // namespace Zelt::Mechanism
