/*
 * Switches equipment slots and binds costume meshes through the unit components of the current
 * model. The model is set first; the unit getters then find its controller on demand, and the role
 * and slot switches go through them. Dressing a player switches the slots for the role, then
 * attaches each costume item's cached mesh under the slot of its part type.
 */
#include "match/characters/PlayerParts.h"

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/SkinnedMeshRenderer.h"
#include "foundation/GameObjectUtil.h"
#include "match/characters/CharacterControllerUnits.h"
#include "match/characters/ETCActiveUnits.h"
#include "match/characters/PartsActiveUnits.h"
#include "match/characters/Player.h"
#include "match/characters/ResourceCache.h"
#include "match/sim/actors/Actor.h"
#include "model/PlayerBase.h"
#include "tables/PlayerCostumePartsItemTBL.h"

void PlayerParts::model(engine::GameObject* go) {
    // The cached controller belongs to one object, so a different object drops it and allows a new
    // search. Setting the same object again keeps it, which makes Init followed by Initialize
    // cheap.
    if (go != model_.get()) {
        _unit_Controller.Reset();
        controllerLooked = false;
    }
    model_ = go;
}

Unit::CharacterControllerUnits* PlayerParts::unit_Controller() {
    // A model without a controller is searched only once, thanks to the flag. With no model the
    // flag stays false, so the search still happens once one is set.
    if (!controllerLooked && model_) {
        _unit_Controller = model_->GetComponent<Unit::CharacterControllerUnits>();
        controllerLooked = true;
    }
    return _unit_Controller.get();
}

Unit::Character::PartsActiveUnits* PlayerParts::unit_PartsActive() {
    Unit::CharacterControllerUnits* controller = unit_Controller();
    return controller ? controller->unit_PartsActives.get() : nullptr;
}

Unit::Character::ETCActiveUnits* PlayerParts::unit_ETCActive() {
    Unit::CharacterControllerUnits* controller = unit_Controller();
    return controller ? controller->unit_ETCActives.get() : nullptr;
}

void PlayerParts::Initialize(Match::Player* player, engine::GameObject* go, PlayerBiped*) {
    if (!player) return;
    // Set before the role switch, which reads the units of the current model. A player without an
    // actor is dressed as ePP_NONE.
    model(go);
    SwitchPartsRole(player->actor ? player->actor->playerRole : E_PLAYER_POSITION::ePP_NONE);
    // The model is kept for the match: its items stay bound from the first time it is dressed, and
    // its player's row was found then, so there is nothing to look up.
    // The items are only drawn, and a host that draws no frames has not loaded them.
    if (!player->playerBase || itemsModel_ == go || !engine::Screen::framesDrawn()) return;
    std::optional<PlayerCostumePartsItemList> items = PlayerCostumePartsItemTBL::GetData(
        player->playerTID(), player->costumeNo(), player->playerBase->level);
    // Leaves itemsModel_ unset, so the next call looks for the row again.
    if (!items) return;
    BuildPartsItem(go, *items);
    // Marks the model as done so that dressing it again does not attach a second set of meshes. It
    // is set even when an item was skipped: with three items and one template not cached, two are
    // bound and the third is not retried on this model.
    itemsModel_ = go;
}

void PlayerParts::Initialize(int, int, int, bool, bool, E_PLAYER_POSITION playerRole,
                             engine::GameObject* go) {
    // Only the object and the role are used; no costume items are bound on this path.
    model(go);
    SwitchPartsRole(playerRole);
}

void PlayerParts::Initialize_Viewer(int, int, int, bool, bool, E_PLAYER_POSITION playerRole,
                                    engine::GameObject*) {
    // The object passed in is not taken over, so the switch acts on the model set earlier.
    SwitchPartsRole(playerRole);
}

// The two units are independent: a model that has only one of them still gets that one switched.
void PlayerParts::SwitchPartsRole(E_PLAYER_POSITION role) {
    if (Unit::Character::PartsActiveUnits* parts = unit_PartsActive()) parts->Apply(role);
    if (Unit::Character::ETCActiveUnits* etc = unit_ETCActive()) etc->shadowPlan.Apply(role);
}

void PlayerParts::SetActiveParts(PartsTypes type, bool active) {
    if (Unit::Character::PartsActiveUnits* parts = unit_PartsActive()) parts->Apply(type, active);
}

// Empty when the model has no parts units; otherwise the result of Finds is passed on as it is.
std::optional<std::vector<Unit::Character::PartsActiveUnit*>> PlayerParts::FindParts(PartsTypes type) {
    Unit::Character::PartsActiveUnits* parts = unit_PartsActive();
    return parts ? parts->Finds(type) : std::nullopt;
}

void PlayerParts::BuildPartsItem(engine::GameObject* target, const PlayerCostumePartsItemList& list) {
    for (const PlayerCostumePartsItemData& item : list.lstData) BuildPartsItem(target, item);
}

bool PlayerParts::BuildPartsItem(engine::GameObject* target, const PlayerCostumePartsItemData& item) {
    const engine::GameObject* templ = ResourceCache::FindModel(item.modelName);
    if (!templ) return false;
    Unit::Character::PartsActiveUnits* parts = unit_PartsActive();
    Unit::Character::PartsActiveUnit* unit =
        parts ? parts->Find(static_cast<PartsTypes>(item.partsType())) : nullptr;
    // With no slot found, the test stops before goParts is read. The caller learns only whether a
    // mesh was attached.
    return unit && AttachPlayerBone(target, unit->goParts.get(), templ);
}

engine::GameObject* PlayerParts::AttachPlayerBone(engine::GameObject* target, engine::GameObject* root,
                                                  const engine::GameObject* clone) {
    auto* source = clone
                       ? GameObjectUtil::FindChildInComponent<engine::SkinnedMeshRenderer>(clone->transform())
                       : nullptr;
    // Checked before attaching, so a template without a skinned mesh leaves nothing under root.
    if (!source) {
        engine::Log::Error("{0} {1} has no skinned mesh!", tag, clone ? clone->name() : std::string());
        return nullptr;
    }
    // The qualified name matters: this method has the same name, and an unqualified call would
    // call itself.
    engine::GameObject* bound = GameObjectUtil::AttachPlayerBone(target, root, clone);
    if (!bound) return nullptr;
    const auto& bones = bound->GetComponent<engine::SkinnedMeshRenderer>()->bones;
    // Bones are compared index by index. If the template has bones 0 to 2 and the bound mesh lacks
    // 1, one warning names the template's bone 1. An entry empty in the template too is not
    // reported, and the mesh is returned either way.
    for (size_t i = 0; i < bones.size() && i < source->bones.size(); ++i)
        if (!bones[i] && source->bones[i])
            engine::Log::Warning("{0} {1}: bone {2} not found on {3}", tag, clone->name(),
                                 source->bones[i]->gameObject()->name(),
                                 target ? target->name() : std::string());
    return bound;
}
