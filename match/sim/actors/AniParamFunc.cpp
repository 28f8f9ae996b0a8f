/*
 * Reads and writes an actor's animator parameters by name, through two lookups with different
 * conditions. Writes go through Writable and are dropped silently when it gives null; reads and
 * ClearTriggers go through AnimatorOf, which asks only for an animator. Nothing is queued, so a
 * write dropped while the animator is inactive is not made up later.
 */
#include "match/sim/actors/AniParamFunc.h"

#include "engine/animation/Animator.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorAnimation.h"

namespace Zelt::Mechanism {
namespace {

// Null for a null actor as well as for one without actorAnim, so callers need no checks of their
// own.
engine::Animator* AnimatorOf(Actor* actor) {
    return actor && actor->actorAnim ? actor->actorAnim->animator() : nullptr;
}

// The animator a write may go to: one that plays a controller and is active and enabled.
engine::Animator* Writable(Actor* actor) {
    engine::Animator* animator = AnimatorOf(actor);
    return animator && animator->hasController() && animator->isActiveAndEnabled() ? animator : nullptr;
}

}  // namespace

void AniParamFunc::SetBool(Actor* actor, std::string_view name, bool value) {
    if (engine::Animator* a = Writable(actor)) a->SetBool(name, value);
}

void AniParamFunc::SetInt(Actor* actor, std::string_view name, int value) {
    if (engine::Animator* a = Writable(actor)) a->SetInteger(name, value);
}

void AniParamFunc::SetFloat(Actor* actor, std::string_view name, float value) {
    if (engine::Animator* a = Writable(actor)) a->SetFloat(name, value);
}

void AniParamFunc::SetTrigger(Actor* actor, std::string_view name) {
    if (engine::Animator* a = Writable(actor)) a->SetTrigger(name);
}

void AniParamFunc::ResetTrigger(Actor* actor, std::string_view name) {
    if (engine::Animator* a = Writable(actor)) a->ResetTrigger(name);
}

void AniParamFunc::CrossFadeInFixedTime(Actor* actor, std::string_view stateName, float transitionDuration,
                                        int layer, float fixedTimeOffset) {
    if (engine::Animator* a = Writable(actor))
        a->CrossFadeInFixedTime(stateName, transitionDuration, layer, fixedTimeOffset);
}

bool AniParamFunc::GetBool(Actor* actor, std::string_view name) {
    engine::Animator* a = AnimatorOf(actor);
    // False can mean a parameter that is off or no animator at all.
    return a && a->GetBool(name);
}

int AniParamFunc::GetInt(Actor* actor, std::string_view name) {
    engine::Animator* a = AnimatorOf(actor);
    // A parameter that really holds -1 looks the same as a missing animator, here and in GetFloat.
    return a ? a->GetInteger(name) : -1;
}

float AniParamFunc::GetFloat(Actor* actor, std::string_view name) {
    engine::Animator* a = AnimatorOf(actor);
    return a ? a->GetFloat(name) : -1.0f;
}

void AniParamFunc::ClearTriggers(Actor* actor) {
    if (engine::Animator* a = AnimatorOf(actor)) a->ResetAllTriggers();
}

}  // namespace Zelt::Mechanism
