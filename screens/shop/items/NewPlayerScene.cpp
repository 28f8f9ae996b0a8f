/*
 * Plays the reveal of a new player card: a model is loaded and posed while two effects run, then a
 * mark appears and a touch ends the scene. Awake makes the loader and arms the mark, so it has to
 * run before Apply, which starts loading and effects as two separate coroutines. Update waits for
 * the effects, shows the mark once and then listens for the touch. Closing asks for the unload and
 * calls the callback given to Apply.
 */
#include "screens/shop/items/NewPlayerScene.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/templates/Template.h"
#include "foundation/AsyncAsset.h"
#include "foundation/GameObjectUtil.h"
#include "match/characters/CharacterComponentTypes.h"
#include "match/characters/CharacterControllerUnits.h"
#include "match/characters/CharacterDye.h"
#include "match/characters/ETCActiveUnits.h"
#include "match/characters/PartsActiveUnits.h"
#include "screens/common/LobbyCharacterParts.h"
#include "tables/PlayerContentsPartsActiveTBL.h"
#include "tables/PlayerCostumePartsItemTBL.h"
#include "tables/PlayerCostumeTBL.h"
#include "ui/WaitingUI.h"

namespace {

// Keys of the loader's requests. The model and controller are looked up by them once loading is
// done; kPart is handed to LobbyCharacterParts for the costume parts.
enum AssetIndex { kModel = 0, kController = 1, kPart = 3 };

}  // namespace

NewPlayerScene::NewPlayerScene() = default;
NewPlayerScene::~NewPlayerScene() = default;

void NewPlayerScene::Register() {
    // The models the scene shows carry the character units.
    CharacterComponentTypes::Register();
    engine::SceneManager::RegisterScene(
        kSceneName, [] { engine::Template::Instantiate("NewPlayerScene/NewPlayerScene"); });
}

void NewPlayerScene::Awake() {
    engine::Log::Error("NewPlayerScene {0}", playerTID);
    for (engine::Animation* fx : {aniFx.get(), aniFx2.get()})
        if (fx) fx->Rewind();
    asyncLoader = std::make_unique<AsyncAsset>(this);
    GameObjectUtil::SetActive(sprite_New.get(), false);
    // Armed once for each scene object; Update uses it up when the first effect is over.
    onNew = [this] { ApplyNew(); };
}

// Shows the player in costume 1 at level 1. Clearing isStart keeps Update idle until EffectRoutine
// has started the effects, and both coroutines wait one second before they act.
void NewPlayerScene::Apply(int p, std::function<void()> callBack) {
    engine::Log::Error("NewPlayerScene.Apply {0}", p);
    onComplete = std::move(callBack);
    playerTID = p;
    costumeNo = 1;
    playerLevel = 1;
    isStart = false;
    StartCoroutine(LoadRoutine());
    StartCoroutine(EffectRoutine());
}

engine::Routine NewPlayerScene::LoadRoutine() {
    co_await engine::WaitForSeconds{1.0f};
    const PlayerCostumeData* row = PlayerCostumeTBL::GetData(playerTID, costumeNo);
    if (row) {
        modelPath = fmt::format("Player/Model/{0}", row->charName);
        asyncLoader->Reset();
        // Model and controller share one handler, so whichever arrives last completes the setup.
        auto handler = [this](AsyncAssetData& data) { OnLoadAsset(data); };
        asyncLoader->RequestAsset<engine::GameObject>(kModel, modelPath, row->model_name, handler);
        asyncLoader->RequestAsset<engine::AnimatorController>(kController, "Player/Animator/Contents",
                                                              row->aniContendsMotionName, handler);
    } else {
        // No load handler will run to take the waiting overlay away.
        WaitingUI::Active(false);
    }
    asyncLoader->StartAsyncLoad();
}

engine::Routine NewPlayerScene::EffectRoutine() {
    co_await engine::WaitForSeconds{1.0f};
    for (engine::Animation* fx : {aniFx.get(), aniFx2.get()})
        if (fx) fx->Play();
    // Set only after Play; otherwise Update could take effects that have not started for finished
    // ones and show the mark too early.
    isStart = true;
}

// Runs for the model and controller requests but does nothing until the loader reports that it is
// done. Then it takes the waiting overlay away, places the model, starts its animation and asks
// for the parts.
void NewPlayerScene::OnLoadAsset(AsyncAssetData&) {
    if (!asyncLoader->IsDone()) return;
    WaitingUI::Active(false);
    AsyncAssetData* model = asyncLoader->FindAsset(kModel);
    // With no model or no parent object the setup ends here. The mark and the closing touch still
    // work, since Update does not look at the model.
    engine::GameObject* copy = model && goPlayer ? model->LoadAssetInstance(goPlayer->transform()) : nullptr;
    if (!copy) return;
    player_ = copy;
    engine::Transform* t = copy->transform();
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalRotation(engine::Quaternion::identity());
    CharacterDye::Apply(copy, true, costumeNo);
    AsyncAssetData* controllerData = asyncLoader->FindAsset(kController);
    std::shared_ptr<const engine::AnimatorController> controller =
        controllerData ? controllerData->LoadAsset<engine::AnimatorController>() : nullptr;
    if (controller) {
        engine::Animator* animator = copy->GetComponent<engine::Animator>();
        if (!animator) {
            engine::Log::Output("not exist Animator : {0}", copy->name());
            animator = copy->AddComponent<engine::Animator>();
        }
        // The loaded controller is shared and const, so each model gets its own override
        // controller around it.
        animator->SetRuntimeAnimatorController(
            std::make_shared<engine::AnimatorOverrideController>(controller));
        // A pending trigger is cleared and the integer set before the trigger is raised, so the
        // animator finds both values in place when it next evaluates them.
        animator->ResetTrigger("tTouch");
        animator->SetInteger("i", 2);
        animator->SetTrigger("tTouch");
        ani = animator;
    }
    ApplyParts();
}

void NewPlayerScene::ApplyParts() {
    // The parts go through the same loader but with their own handler, so their arrival does not
    // run the model setup again.
    characterUnit = LobbyCharacterParts::Apply(player_.get(), playerTID, costumeNo, playerLevel, *asyncLoader,
                                               kPart, [this](AsyncAssetData& data) { OnLoadPart(data); });
}

void NewPlayerScene::OnLoadPart(AsyncAssetData& data) { LobbyCharacterParts::Attach(player_.get(), data); }

// Steps through the end of the reveal: idle until isStart, then waiting for the effect, then one
// frame that shows the mark, then waiting for a touch.
void NewPlayerScene::Update() {
    if (!isStart || closing) return;
    // Only aniFx holds the scene back; aniFx2 may still be playing. Without aniFx the mark comes
    // as soon as isStart is set.
    if (const engine::Animation* fx = aniFx.get(); fx && fx->isPlaying()) return;
    if (onNew) {
        // The callback is moved out and cleared before it runs, so it runs once. Returning
        // afterwards means that a touch in this same frame does not close the scene before the
        // mark is seen.
        std::function<void()> once = std::move(onNew);
        onNew = nullptr;
        once();
        return;
    }
    if (engine::Input::GetMouseButtonDown(0)) Close();
}

void NewPlayerScene::Close() {
    if (closing) return;
    // Set before the coroutine starts, so further touches or calls cannot request a second unload
    // or a second callback.
    closing = true;
    StartCoroutine(CloseRoutine());
}

engine::Routine NewPlayerScene::CloseRoutine() {
    std::shared_ptr<const engine::AsyncOperation> unload = engine::SceneManager::UnloadSceneAsync(kSceneName);
    // The callback runs right after the unload is requested, not when it has finished, so it must
    // not count on the scene being gone. An empty callback is skipped.
    if (std::function<void()> done = std::move(onComplete)) done();
    while (unload && !unload->isDone()) co_await engine::NextFrame{};
}

void NewPlayerScene::ApplyNew() { GameObjectUtil::SetActive(sprite_New.get(), true); }

bool NewPlayerScene::newShown() const {
    const engine::GameObject* mark = sprite_New.get();
    return mark && mark->activeSelf();
}

// Puts the model back at the origin of its parent; does nothing while no model is loaded.
void NewPlayerScene::PlayerRePosition() {
    engine::Log::Output("NewPlayerScene.PlayerRePosition {0}", 0);
    if (engine::GameObject* model = player_.get())
        model->transform()->SetLocalPosition(engine::Vector3::zero());
}

void NewPlayerScene::Fields(engine::FieldVisitor& v) {
    v.Ref("goPlayer", goPlayer);
    v.Ref("sprite_New", sprite_New);
    v.Ref("aniFx", aniFx);
    v.Ref("aniFx2", aniFx2);
}
