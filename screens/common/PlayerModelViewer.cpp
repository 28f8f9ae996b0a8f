/*
 * Loads a player's model, animator controller and backdrop asynchronously and assembles them under
 * the host. Apply starts a batch whose answers come to OnLoadResult, which waits until the batch
 * is done and then sets up backdrop, model, controller and parts in that order. The parts are
 * requested last and bound in OnLoadItemResult. Both callbacks carry the generation number of
 * their batch and do nothing once a newer batch has started.
 */
#include "screens/common/PlayerModelViewer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "foundation/AsyncAsset.h"
#include "foundation/GameObjectUtil.h"
#include "foundation/GameSetting.h"
#include "match/characters/CharacterControllerUnits.h"
#include "match/characters/CharacterDye.h"
#include "match/characters/ETCActiveUnits.h"
#include "match/characters/PartsActiveUnits.h"
#include "screens/common/LobbyCharacterParts.h"
#include "screens/common/lobby.h"
#include "tables/PlayerContentsPartsActiveTBL.h"
#include "tables/PlayerCostumePartsItemTBL.h"
#include "tables/PlayerCostumeTBL.h"
#include "ui/WaitingUI.h"

namespace {

constexpr int kHighQualityObject = 4;

// Overwrites the scale, position and rotation the instance came with, so that it sits at the
// host's origin at unit scale.
void Place(engine::GameObject* go, engine::Quaternion rotation) {
    engine::Transform* t = go->transform();
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalRotation(rotation);
}

}  // namespace

PlayerModelViewer::PlayerModelViewer(engine::Component* host)
    : host_(host), asyncLoader(std::make_unique<AsyncAsset>(host)) {}

PlayerModelViewer::~PlayerModelViewer() = default;

engine::GameObject* PlayerModelViewer::player() const { return player_.get(); }
engine::GameObject* PlayerModelViewer::bg() const { return bg_.get(); }
engine::Animator* PlayerModelViewer::ani() const { return ani_.get(); }
Unit::CharacterControllerUnits* PlayerModelViewer::characterUnit() const { return characterUnit_.get(); }

void PlayerModelViewer::Apply(int tid, int costume, int level) {
    playerTID = tid;
    costumeNo = costume;
    playerLevel = level;
    // Runs before the row lookup, so a costume without a row does not leave the previous model on
    // show.
    Clear3D();
    const PlayerCostumeData* row = PlayerCostumeTBL::GetData(tid, costume);
    if (!row) return;
    modelPath = fmt::format("Player/Model/{0}", row->charName);
    // A batch of its own: the answers of a batch still loading count there and are ignored.
    asyncLoader = std::make_unique<AsyncAsset>(host_.get());
    // The capture raises generation before any request goes out. If a second batch starts while
    // the first is loading, the first handler holds 1, generation is 2, and its answer is dropped.
    auto handler = [this, batch = ++generation](AsyncAssetData& data) {
        if (batch == generation) OnLoadResult(data);
    };
    if (!bg_) asyncLoader->RequestAsset<engine::GameObject>(kBackdrop, "Lobby", "Lobby_01", handler);
    asyncLoader->RequestAsset<engine::GameObject>(kModel, modelPath, row->model_name, handler);
    asyncLoader->RequestAsset<engine::AnimatorController>(kController, "Player/Animator/Contents",
                                                          row->aniContendsMotionName, handler);
    // The overlay goes up before the load starts; an answer that came at once would otherwise
    // lower it first and leave it up for good.
    WaitingUI::Active(true);
    asyncLoader->StartAsyncLoad();
}

void PlayerModelViewer::Clear3D() {
    if (engine::GameObject* model = player_.get()) engine::GameObject::Destroy(model);
    // The handles are emptied here, so CanReact is false right after the call, whenever the
    // destruction itself takes effect.
    player_ = nullptr;
    ani_ = nullptr;
    characterUnit_ = nullptr;
}

// Stays false until SetUpController has filled ani_, so touches and turns during a load are
// ignored.
bool PlayerModelViewer::CanReact() const {
    const engine::Animator* animator = ani_.get();
    return animator && player_ && !animator->GetCurrentAnimatorStateInfo(0).IsName("Appearance");
}

void PlayerModelViewer::ApplyTouch() {
    if (!CanReact()) return;
    engine::Animator* animator = ani_.get();
    // A leftover trigger is cleared and the integer set first, so the transition fired by the new
    // trigger sees 1 and not the 0 that SetUpController set for the entrance.
    animator->ResetTrigger("tTouch");
    animator->SetInteger("i", 1);
    animator->SetTrigger("tTouch");
}

bool PlayerModelViewer::Turn(float dx) {
    if (!CanReact()) return false;
    player_->transform()->Rotate({0.0f, -dx, 0.0f});
    return true;
}

void PlayerModelViewer::OnLoadResult(AsyncAssetData&) {
    // Each answer of the batch comes here, but only one that finds the whole batch done goes on to
    // assemble it.
    if (!asyncLoader->IsDone()) return;
    WaitingUI::Active(false);
    SetUpBackdrop(asyncLoader->FindAsset(kBackdrop));
    // The model must come before the next two steps: the controller goes onto its Animator and the
    // parts are attached to it, both through player_.
    SetUpModel(asyncLoader->FindAsset(kModel));
    SetUpController(asyncLoader->FindAsset(kController));
    ApplyParts();
    GameObjectUtil::SetLayer(player_.get(), LAYER::DEFAULT_UI, true);
    GameObjectUtil::SetLayer(bg_.get(), LAYER::DEFAULT_UI, true);
}

void PlayerModelViewer::SetUpBackdrop(AsyncAssetData* data) {
    if (!data) return;
    engine::Component* host = host_.get();
    engine::GameObject* copy = host ? data->LoadAssetInstance(host->transform()) : nullptr;
    // A null copy means that the host is gone or no instance was made. bg_ then stays empty, and
    // the next batch asks for the backdrop again.
    if (!copy) return engine::Log::Output("Null {0}", data->assetName);
    Place(copy, engine::Quaternion::identity());
    bg_ = copy;
    if (lobby* parts = copy->GetComponent<lobby>())
        if (engine::GameObject* fine = parts->GetObject(kHighQualityObject)) {
            const GameSetting::QUALITY quality = GameSetting::quality();
            fine->SetActive(quality == GameSetting::QUALITY::HIGH || quality == GameSetting::QUALITY::MEDIUM);
        }
}

void PlayerModelViewer::SetUpModel(AsyncAssetData* data) {
    if (!data) return;
    engine::Component* host = host_.get();
    engine::GameObject* copy = host ? data->LoadAssetInstance(host->transform()) : nullptr;
    if (!copy) return engine::Log::Output("Null {0}", data->assetName);
    Place(copy, engine::Quaternion::Euler({0.0f, 180.0f, 0.0f}));
    CharacterDye::Apply(copy, true, costumeNo);
    player_ = copy;
}

void PlayerModelViewer::SetUpController(AsyncAssetData* data) {
    engine::GameObject* model = player_.get();
    if (!data || !model) return;
    std::shared_ptr<const engine::AnimatorController> controller =
        data->LoadAsset<engine::AnimatorController>();
    if (!controller) return engine::Log::Output("Null {0}", data->assetName);
    engine::Animator* animator = model->GetComponent<engine::Animator>();
    // A missing Animator is logged as an error but added all the same, so the controller still has
    // something to drive.
    if (!animator) {
        engine::Log::Error("not exist Animator : {0}", model->name());
        animator = model->AddComponent<engine::Animator>();
    }
    animator->SetRuntimeAnimatorController(std::make_shared<engine::AnimatorOverrideController>(controller));
    // The entrance motion.
    animator->ResetTrigger("tTouch");
    animator->SetInteger("i", 0);
    animator->SetTrigger("tTouch");
    ani_ = animator;
}

void PlayerModelViewer::ApplyParts() {
    // Takes the current generation without raising it: the parts belong to the batch of their
    // model, and a newer batch makes both stale.
    characterUnit_ =
        LobbyCharacterParts::Apply(player_.get(), playerTID, costumeNo, playerLevel, *asyncLoader, kPart,
                                   [this, batch = generation](AsyncAssetData& data) {
                                       if (batch == generation) OnLoadItemResult(data);
                                   });
}

void PlayerModelViewer::OnLoadItemResult(AsyncAssetData& data) {
    // A part can arrive after OnLoadResult has set the layers of model and backdrop, so it gets
    // its own layer when it is bound.
    if (engine::GameObject* bound = LobbyCharacterParts::Attach(player_.get(), data))
        GameObjectUtil::SetLayer(bound, LAYER::DEFAULT_UI, true);
}
