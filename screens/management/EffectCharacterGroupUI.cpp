/*
 * Shows a player's 3D model, dyed, animated and fitted with parts, inside a UI page. Apply stores
 * the ids, drops the old model and requests the model and its animator controller; OnLoadAsset
 * builds the figure when both requests are done. ApplyParts then uses the same loader for the
 * parts, which OnLoadPart attaches as they arrive. The callbacks read player_ and the stored ids,
 * so these must belong to the current request.
 */
#include "screens/management/EffectCharacterGroupUI.h"

#include <fmt/format.h>

#include <optional>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "foundation/AsyncAsset.h"
#include "foundation/GameObjectUtil.h"
#include "match/characters/CharacterComponentTypes.h"
#include "match/characters/CharacterControllerUnits.h"
#include "match/characters/CharacterDye.h"
#include "match/characters/ETCActiveUnits.h"
#include "match/characters/PartsActiveUnits.h"
#include "model/PlayerBase.h"
#include "screens/common/LobbyCharacterParts.h"
#include "tables/PlayerContentsPartsActiveTBL.h"
#include "tables/PlayerCostumePartsItemTBL.h"
#include "tables/PlayerCostumeTBL.h"

namespace {

// These are the keys of the requests in the shared loader. The parts get kPart, apart from the
// model and controller, so FindAsset can still tell those two from them.
enum AssetIndex { kModel = 0, kController = 1, kPart = 3 };

}  // namespace

EffectCharacterGroupUI::EffectCharacterGroupUI() = default;
EffectCharacterGroupUI::~EffectCharacterGroupUI() = default;

void EffectCharacterGroupUI::Init() {
    // The models shown carry the character units.
    CharacterComponentTypes::Register();
    // An existing loader is kept, so calling Init again does not discard its requests; Apply calls
    // Init itself when there is no loader yet.
    if (!asyncLoader) asyncLoader = std::make_unique<AsyncAsset>(this);
}

void EffectCharacterGroupUI::Clear() {
    Clear3D();
    UIBase::Clear();
}

void EffectCharacterGroupUI::Apply(const std::shared_ptr<PlayerBase>& card) {
    if (card) Apply(card->playerTID(), card->costumeID(), card->level);
}

void EffectCharacterGroupUI::Apply(int tid, int costume, int level) {
    // The ids are kept in members because dyeing and fitting the parts happen in later callbacks,
    // long after the arguments are gone.
    playerTID = tid;
    costumeNo = costume;
    playerLevel = level;
    // The old model goes and the loader is reset before new requests are queued, so that the
    // assets of two players do not mix.
    Clear3D();
    if (!asyncLoader) Init();
    asyncLoader->Reset();
    // Without a costume row nothing is requested, and the page stays without a model. With one, a
    // charName of "abc" gives the path "Player/Model/abc".
    if (const PlayerCostumeData* row = PlayerCostumeTBL::GetData(playerTID, costumeNo)) {
        modelPath = fmt::format("Player/Model/{0}", row->charName);
        auto handler = [this](AsyncAssetData& data) { OnLoadAsset(data); };
        asyncLoader->RequestAsset<engine::GameObject>(kModel, modelPath, row->model_name, handler);
        asyncLoader->RequestAsset<engine::AnimatorController>(kController, "Player/Animator/Contents",
                                                              row->aniContendsMotionName, handler);
    }
    asyncLoader->StartAsyncLoad();
}

void EffectCharacterGroupUI::Clear3D() {
    if (engine::GameObject* model = player_.get()) engine::GameObject::Destroy(model);
    // The references are cleared along with the model, since the animator and the character unit
    // belong to it; a second call then finds nothing to destroy.
    player_ = nullptr;
    ani_ = nullptr;
    characterUnit = nullptr;
}

void EffectCharacterGroupUI::OnLoadAsset(AsyncAssetData&) {
    // Both requests share this handler and may finish in either order. Waiting for IsDone means
    // the figure is built on the last arrival, when both assets can be looked up.
    if (!asyncLoader->IsDone()) return;
    AsyncAssetData* model = asyncLoader->FindAsset(kModel);
    engine::GameObject* copy = model ? model->LoadAssetInstance(transform()) : nullptr;
    if (!copy) {
        engine::Log::Output("Null is asset {0} of Object.", static_cast<int>(kModel));
        return;
    }
    player_ = copy;
    engine::Transform* t = copy->transform();
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition(engine::Vector3::zero());
    // The half turn about the vertical axis sets which way the model faces relative to its parent.
    t->SetLocalEulerAngles({0, 180, 0});
    CharacterDye::Apply(copy, true, costumeNo);
    AsyncAssetData* controllerData = asyncLoader->FindAsset(kController);
    if (!controllerData) {
        engine::Log::Output("Null is asset{0} of Object.", static_cast<int>(kController));
        return;
    }
    if (std::shared_ptr<const engine::AnimatorController> controller =
            controllerData->LoadAsset<engine::AnimatorController>()) {
        engine::Animator* animator = copy->GetComponent<engine::Animator>();
        if (!animator) {
            engine::Log::Output("not exist Animator : {0}", copy->name());
            animator = copy->AddComponent<engine::Animator>();
        }
        // The loaded controller is shared and const, so the animator gets an override controller
        // of its own wrapped around it.
        animator->SetRuntimeAnimatorController(
            std::make_shared<engine::AnimatorOverrideController>(controller));
        // A trigger still pending is dropped first, and "i" is set before "tTouch" fires, so the
        // transition sees the new value.
        animator->ResetTrigger("tTouch");
        animator->SetInteger("i", 1);
        animator->SetTrigger("tTouch");
        ani_ = animator;
    }
    ApplyParts();
    GameObjectUtil::SetLayer(copy, LAYER::DEFAULT_UI, true);
    if (engine::GameObject* backdrop = bg.get()) GameObjectUtil::SetLayer(backdrop, LAYER::DEFAULT_UI, true);
}

void EffectCharacterGroupUI::ApplyParts() {
    // Parts have their own handler; sent to OnLoadAsset, they would make it instantiate the model
    // again.
    characterUnit = LobbyCharacterParts::Apply(player_.get(), playerTID, costumeNo, playerLevel, *asyncLoader,
                                               kPart, [this](AsyncAssetData& data) { OnLoadPart(data); });
}

void EffectCharacterGroupUI::OnLoadPart(AsyncAssetData& data) {
    // A part can arrive after OnLoadAsset has set the layer on the model, so it gets the UI layer
    // here when it is attached. If Attach returns null there is nothing to set.
    if (engine::GameObject* bound = LobbyCharacterParts::Attach(player_.get(), data))
        GameObjectUtil::SetLayer(bound, LAYER::DEFAULT_UI, true);
}

void EffectCharacterGroupUI::Fields(engine::FieldVisitor& v) { v.Ref("bg", bg); }
