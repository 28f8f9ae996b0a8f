/*
 * Gives an actor the cached controller of its role and swaps the clips of its costume's
 * special-motion set into the override controller on top. SetActor has to run first: without an
 * actor the accessors at the end return null and the other methods have nothing to work on.
 * ApplyAnimationClip goes from costume row to asset to clip list, and settled_ remembers the sets
 * that had nothing left to swap, so a repeated call can stop before the load.
 */
#include "match/characters/PlayerAnimation.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "foundation/ABRescLoad.h"
#include "foundation/AssetLoader.h"
#include "match/characters/CharacterAnimationUnit.h"
#include "match/characters/ResourceCache.h"
#include "match/sim/actors/Actor.h"
#include "startup/SwapAnimationClipInfo.h"
#include "tables/PlayerCostumeTBL.h"

void PlayerAnimation::SetActor(Zelt::Mechanism::Actor* a) {
    actor = a;
    // The actor is stored before this call, so a FindSrcAnimator made while the controller is
    // being set up already sees the new actor's role.
    if (Zelt::Mechanism::ActorAnimation* anim = actorAnim()) anim->SetRuntimeAnimation();
}

bool PlayerAnimation::FindSrcAnimator(std::shared_ptr<const engine::AnimatorController>& controller) {
    controller = actor ? ResourceCache::FindSrcAnimator(actor->playerRole) : nullptr;
    return controller != nullptr;
}

void PlayerAnimation::ApplyAnimationClip() {
    if (!actor || !animOverrideCtrl()) return;
    const PlayerCostumeData* row = PlayerCostumeTBL::GetData(actor->playerUniqueTID, actor->uniformTID);
    if (!row) {
        engine::Log::Warning("{0} no costume ({1}, {2}): default motions kept", tag, actor->playerUniqueTID,
                             actor->uniformTID);
        return;
    }
    if (IsSettled(*animOverrideCtrl(), *row)) return;
    const std::string folder = fmt::format(fmt::runtime(specialMotionPath), row->charName);
    engine::GameObject* set = AssetLoader::LoadAsset<engine::GameObject>(folder, row->aniPlayMotionName);
    if (!set) {
        engine::Log::Warning("{0} no special motion {1}/{2}: default motions kept", tag, folder,
                             row->aniPlayMotionName);
        return;
    }
    const CharacterAnimationUnit* unit = set->GetComponent<CharacterAnimationUnit>();
    if (!unit) {
        engine::Log::Warning("{0} {1}/{2} has no animation unit: default motions kept", tag, folder,
                             row->aniPlayMotionName);
        return;
    }
    bool changed = false;
    // The |= does not short-circuit, so each pair is tried even after one has changed a slot.
    // Passing false for force leaves the rebind to the single RefreshAnimator below.
    for (const AnimationClipSwapInfo& pair : unit->GetList())
        changed |= SwapAnimationClip(SwapAnimationClipInfo(pair.targetName, pair.clip), false);
    // An actor back in a role it played keeps that role's controller, the set already in it.
    if (changed) {
        // A run that changed a slot is not recorded; a later run that finds the clips already in
        // place records the set as settled.
        RefreshAnimator();
        return;
    }
    const std::shared_ptr<engine::AnimatorOverrideController>& overrides = actorAnim()->animOverrideCtrl();
    // Keeps one entry per override controller, the newest. The entry's shared pointer keeps the
    // controller alive, so the address compared in IsSettled cannot come to belong to another
    // controller while the entry stands.
    std::erase_if(settled_, [&](const Settled& s) { return s.overrides == overrides; });
    settled_.push_back({overrides, row->charName, row->aniPlayMotionName, set, AssetLoader::resc().forgets(),
                        overrides->clipsVersion()});
}

bool PlayerAnimation::IsSettled(const engine::AnimatorOverrideController& overrides,
                                const PlayerCostumeData& row) const {
    return std::any_of(settled_.begin(), settled_.end(), [&](const Settled& s) {
        return s.overrides.get() == &overrides && s.charName == row.charName &&
               s.motionName == row.aniPlayMotionName && s.set && s.forgets == AssetLoader::resc().forgets() &&
               s.clipsVersion == overrides.clipsVersion();
    });
}

bool PlayerAnimation::SwapAnimationClip(const SwapAnimationClipInfo& swap, bool force) {
    engine::AnimatorOverrideController* overrides = animOverrideCtrl();
    if (!swap.swapClip || !overrides) return false;
    // A costume's set carries the clips of both role controllers; the other one's are not here.
    if (overrides->runtimeAnimatorController()->FindClipSlot(swap.targetName) < 0) return false;
    // A slot that already plays the clip reports no change, which spares the animator a rebind and
    // lets ApplyAnimationClip record the set as settled.
    if (overrides->GetClip(swap.targetName) == swap.swapClip) return false;
    overrides->SetClip(swap.targetName, swap.swapClip);
    if (force) RefreshAnimator();
    return true;
}

void PlayerAnimation::RefreshAnimator() {
    if (engine::Animator* a = animator()) a->Rebind();
}

Zelt::Mechanism::ActorAnimation* PlayerAnimation::actorAnim() const {
    return actor ? actor->actorAnim.get() : nullptr;
}

engine::Animator* PlayerAnimation::animator() const {
    Zelt::Mechanism::ActorAnimation* anim = actorAnim();
    return anim ? anim->animator() : nullptr;
}

engine::AnimatorOverrideController* PlayerAnimation::animOverrideCtrl() const {
    Zelt::Mechanism::ActorAnimation* anim = actorAnim();
    return anim ? anim->animOverrideCtrl().get() : nullptr;
}
