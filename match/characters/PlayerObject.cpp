/*
 * Dresses one match player's character and keeps its ground shadow, name card and pitch-error
 * marks under its feet. Setting takes the character from the player's actor, hands it to the parts
 * and biped helpers, then finds the children by name and keeps them in handles. The role switches,
 * the error marks and RepositionFootStep work on those handles, so Setting has to come first.
 * Remove brings everything back to the starting state, ready for another character.
 */
#include "match/characters/PlayerObject.h"

#include <string>

#include "engine/Screen.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Transform.h"
#include "engine/templates/Template.h"
#include "foundation/GameObjectUtil.h"
#include "foundation/GameSetting.h"
#include "match/characters/CharacterDye.h"
#include "match/characters/Player.h"
#include "match/characters/ResourceCache.h"
#include "match/sim/actors/Actor.h"
#include "match/situation/PitchInfo.h"

namespace {

// Indexed by EffectType, so the order has to match the enum: 0 is powder_B, 1 is powder_P.
constexpr std::string_view kEffectNames[] = {"powder_B", "powder_P"};

engine::GameObject* FindBelow(engine::GameObject* root, std::string_view name) {
    return GameObjectUtil::FindChildByName(root, name);
}

// Every descendant first, then the object: at rest under its parent.
void Normalize(engine::GameObject* go) {
    for (engine::GameObject* child : go->childObjects()) Normalize(child);
    engine::Transform* t = go->transform();
    t->SetLocalPosition({});
    t->SetRotation(engine::Quaternion::identity());
    t->SetLocalScale({1.0f, 1.0f, 1.0f});
}

// The mark keeps its own height and only x and z follow. A hidden mark is skipped unless forced,
// and a null one always is.
void MoveUnder(engine::GameObject* mark, float x, float z, bool force) {
    if (!mark || !(force || mark->activeInHierarchy())) return;
    engine::Transform* t = mark->transform();
    t->SetPosition({x, t->position().y, z});
}

}  // namespace

// The methods below dereference both helpers without a check, which is why Remove replaces them
// with new ones and does not leave them empty.
PlayerObject::PlayerObject() {
    model.parts = std::make_unique<PlayerParts>();
    model.biped = std::make_unique<PlayerBiped>();
}

PlayerObject::~PlayerObject() = default;

// Null before Setting, after Remove, and when the actor has no model, so callers have to check.
engine::GameObject* PlayerObject::goPlayer() const { return aObj ? aObj->gameObject.get() : nullptr; }

bool PlayerObject::isLeftHand() const { return aObj && aObj->isLeftHand; }

// Both objects are written on each call, so the one shown for the previous role goes off.
void PlayerObject::Shadow::Apply(E_PLAYER_POSITION role) {
    GameObjectUtil::SetActive(shadow.get(), role != E_PLAYER_POSITION::ePP_P);
    GameObjectUtil::SetActive(shadowPJ.get(), role == E_PLAYER_POSITION::ePP_P);
}

void PlayerObject::Effect::Active(bool value, engine::GameObject* attach) {
    if (!obj) return;
    // The parent is set before the reset below, because the local position and scale are relative
    // to it.
    if (attach) obj->transform()->SetParent(attach->transform(), false);
    if (value) Normalize(obj.get());
    obj->SetActive(value);
}

void PlayerObject::Setting(Match::Player* player, bool bTool) {
    if (!player || !player->actor) return;
    // Not owned: the pointer is good only as long as the actor's model lives.
    aObj = player->actor->model.get();
    engine::GameObject* character = goPlayer();
    const E_PLAYER_POSITION role = player->actor->playerRole;
    // Has to come before the role switch: with bTool no object is passed along, and the parts act
    // on the one given here.
    model.parts->Init(character);
    if (!model.biped->loaded()) model.biped->LoadBiped(character, true);
    if (bTool)
        model.parts->SwitchPartsRole(role);
    else
        model.parts->Initialize(player, character, model.biped.get());
    if (!character) return;
    // The figure is built with the model and never moves out of it: the one found last time is the
    // one a search would find.
    if (dye.character.get() != character) dye = {character, CharacterDye::Figure(character)};
    CharacterDye::ApplyToFigure(dye.figure.get(), player->isHomeTeam, player->costumeNo());
    // The flag, not the handles, records that the search was made, since a model may lack either
    // child. Only Remove clears it.
    if (!shadow.looked) {
        shadow.shadow = FindBelow(character, Shadow::strShadow);
        shadow.shadowPJ = FindBelow(character, Shadow::strShadowPJ);
        shadow.looked = true;
    }
    GameObjectUtil::SetActive(shadow.shadow.get(), false);
    GameObjectUtil::SetActive(shadow.shadowPJ.get(), false);
    shadow.Apply(role);
    for (int i = 0; i < static_cast<int>(EffectType::Max); ++i) {
        Effect& effect = effects.list[i];
        // Cloned once per character; while the template is not cached, each later Setting tries
        // again.
        if (!effect.obj) {
            if (engine::GameObject* templ = ResourceCache::FindModel(kEffectNames[i])) {
                effect.obj = engine::Template::Clone(templ, character->transform());
                if (effect.obj) effect.obj->SetActive(false);
            }
        }
        // Hides the effect and brings it back under the character if it had been attached
        // elsewhere.
        effect.Active(false, character);
    }
    // The setting is applied when the card is first found; later calls leave its visibility alone.
    if (!nameMark.nameCard) {
        nameMark.nameCard = FindBelow(character, NameMark::strNameCard);
        GameObjectUtil::SetActive(nameMark.nameCard.get(),
                                  GameSetting::GetSetting_Bool(SettingType::NameCard));
    }
    if (!errorMark.markRoot) {
        errorMark.markRoot = FindBelow(character, ErrorMark::strErrorGroup);
        errorMark.badPitchMark = FindBelow(errorMark.markRoot.get(), ErrorMark::strBadPitch);
        errorMark.hitPitchMark = FindBelow(errorMark.markRoot.get(), ErrorMark::strHitPitch);
        errorMark.wildPitchMark = FindBelow(errorMark.markRoot.get(), ErrorMark::strWildPitch);
    }
    // Max matches none of the three types, so all marks go off.
    ActiveErrorMark(CarelessPitchType::Max);
    // Forced because the marks were just hidden: unforced they would be skipped and could later
    // appear at an old position.
    RepositionFootStep(true);
}

void PlayerObject::Remove() {
    aObj = nullptr;
    model.parts = std::make_unique<PlayerParts>();
    model.biped = std::make_unique<PlayerBiped>();
    shadow = Shadow{};
    dye = Dye{};
    // The effects are the only objects made here, so only they are destroyed; for the model's own
    // children it is enough to drop the handles.
    for (Effect& effect : effects.list) {
        if (effect.obj) engine::GameObject::Destroy(effect.obj.get());
        effect.obj.Reset();
    }
    nameMark = NameMark{};
    errorMark = ErrorMark{};
}

void PlayerObject::RepositionFootStep(bool force) {
    // The shadow and the marks only shape the picture; a headless match resets its players every
    // pitch.
    if (!engine::Screen::framesDrawn() || !aObj || !aObj->footStep_byPelvis) return;
    // Only x and z are taken from the pelvis. With it at x 2, z 5, the plane goes to (2, 0.005, 5)
    // and the hit and wild pitch marks to x 1.3, z 5.
    const engine::Vector3 p = aObj->footStep_byPelvis->transform()->position();
    if (shadow.shadow && (force || shadow.shadow->activeInHierarchy()))
        shadow.shadow->transform()->SetPosition({p.x, 0.005f, p.z});
    if (shadow.shadowPJ && (force || shadow.shadowPJ->activeInHierarchy()))
        shadow.shadowPJ->transform()->SetPosition({p.x, 0.9228525f, p.z});
    MoveUnder(nameMark.nameCard.get(), p.x, p.z, force);
    MoveUnder(errorMark.badPitchMark.get(), p.x, p.z, force);
    MoveUnder(errorMark.hitPitchMark.get(), p.x - 0.7f, p.z, force);
    MoveUnder(errorMark.wildPitchMark.get(), p.x - 0.7f, p.z, force);
}

void PlayerObject::SwitchPartsRole(E_PLAYER_POSITION role) {
    model.parts->SwitchPartsRole(role);
    shadow.Apply(role);
}

void PlayerObject::SwitchBatter2RunnerParts() {
    model.parts->SwitchBatter2Runner();
    // Any role but the pitcher gives the same result here, so first base stands for all runners.
    shadow.Apply(E_PLAYER_POSITION::ePP_RUNNER_1B);
}

void PlayerObject::ActiveCacherParts_Camera(bool active) {
    if (active) {
        SwitchPartsRole(E_PLAYER_POSITION::ePP_C);
        return;
    }
    // The renderers are disabled, not the character object, which stays active along with its
    // children.
    if (engine::GameObject* character = goPlayer())
        for (engine::SkinnedMeshRenderer* skin :
             character->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
            skin->SetEnabled(false);
}

// At most one mark is on afterwards; HitByPitch, for example, shows hitPitchMark and hides the
// other two. Nothing is moved here, so the mark appears where RepositionFootStep last put it.
void PlayerObject::ActiveErrorMark(CarelessPitchType type) {
    GameObjectUtil::SetActive(errorMark.badPitchMark.get(), type == CarelessPitchType::CenterPitch);
    GameObjectUtil::SetActive(errorMark.hitPitchMark.get(), type == CarelessPitchType::HitByPitch);
    GameObjectUtil::SetActive(errorMark.wildPitchMark.get(), type == CarelessPitchType::WildPitch);
}
