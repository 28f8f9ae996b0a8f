/*
 * Switches top-level scenes in two stages. The scene manager changes its current type first, then
 * the engine scene is loaded, at once or by a routine. Until the new scene calls Push, sceneType()
 * therefore already names the new scene while scene() can still return the old object. The pending
 * load in asyncLoad blocks further switches, forced ones included.
 */
#include "ui/AppScene.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "foundation/AssetLoader.h"
#include "foundation/EnumNames.h"
#include "foundation/Singleton.h"
#include "ui/AppMaster.h"
#include "ui/AppSound.h"
#include "ui/LoadingImageUI.h"
#include "ui/WaitingUI.h"

namespace {

// Registration order, with each scene's waiting flag.
constexpr std::pair<SceneType, bool> kScenes[] = {
    {SceneType::LoginScene, false},  {SceneType::LobbyScene, true},      {SceneType::GamePlayScene, false},
    {SceneType::RosterScene, true},  {SceneType::LineUpScene, true},     {SceneType::LeagueScene, true},
    {SceneType::InvenScene, true},   {SceneType::ShopScene, true},       {SceneType::EventScene, true},
    {SceneType::CostumeScene, true}, {SceneType::TeamCreateScene, true}, {SceneType::BreakScene, false},
};

// Gives null for a null state as well as for one of another type; GetSubSceneType then reads 0.
AppScene::SceneInfo* InfoOf(IState* state) { return dynamic_cast<AppScene::SceneInfo*>(state); }

}  // namespace

void AppScene::SceneInfo::Enter() { engine::Log::Debug("[SCENE] {0} enter!", sceneType); }
void AppScene::SceneInfo::Exit() { engine::Log::Debug("[SCENE] {0} exit!", sceneType); }

AppScene& AppScene::Inst() {
    return Singleton<AppScene>::Inst([] { return new AppScene(); });
}

bool AppScene::Initialize() {
    sceneMgr = std::make_unique<TSceneManager<SceneType>>(8);
    sceneMgr->Initialize();
    for (const auto& [type, waiting] : kScenes)
        sceneMgr->Add(type, std::make_shared<SceneInfo>(type, false, false, waiting));
    return true;
}

// After this, loads and returns do nothing and sceneType() is None until Initialize makes a new
// manager. The listener and the scene object are kept.
void AppScene::Destroy() {
    loadScene = SceneType::None;
    asyncLoad.reset();
    if (sceneMgr) sceneMgr->Destroy();
    sceneMgr.reset();
}

void AppScene::Load(SceneType type, bool force) { Load(type, 0, force); }

void AppScene::Load(SceneType type, int subType, bool force) { Inst().OnNextScene(type, subType, force); }

void AppScene::Back(bool force) { Inst().OnPrevScene(force); }

void AppScene::OnNextScene(SceneType type, int subType, bool force) {
    if (type == SceneType::GamePlayScene) {
        LoadingImageUI::Open();
        AssetLoader::UnLoadResc();
        engine::Resources::UnloadUnusedAssets();
        AppSound::StopBGMSound();
    }
    if (LoadPending() || !sceneMgr) return;
    // An unregistered type is refused before the machine leaves the scene shown.
    if (!sceneMgr->Find(type) || !sceneMgr->Change(type, force)) return;
    // subSceneType_ still belongs to the scene being left, so it must be saved before it is
    // overwritten below. Leaving page 3 for Load(type, 1, false) stores 3 in the old scene's info
    // and makes 1 current.
    if (SceneInfo* left = InfoOf(sceneMgr->previousObject())) left->subSceneType = subSceneType_;
    loadScene = sceneMgr->currentScene();
    subSceneType_ = subType;
    StartLoad(force);
    Notify();
}

void AppScene::OnPrevScene(bool force) {
    if (LoadPending() || !sceneMgr || !sceneMgr->Return()) return;
    // Return has already made the earlier scene current, so its info supplies the page stored when
    // it was left.
    subSceneType_ = GetSubSceneType(InfoOf(sceneMgr->currentObject()));
    loadScene = sceneMgr->currentScene();
    StartLoad(force);
    Notify();
}

// A background load runs as a routine on the scene object shown; before any scene has
// registered there is none, and the app root carries it instead.
void AppScene::StartLoad(bool force) {
    if (loadScene == SceneType::None) return;
    if (force) {
        LoadScene(loadScene);
        return;
    }
    // The cast also fails for a scene object that is no component, and scene() is null for a
    // destroyed one; the app root runs the routine in both cases.
    if (auto* host = dynamic_cast<engine::Component*>(scene()))
        host->StartCoroutine(LoadSceneAsync(loadScene));
    else
        AppMaster::OnStartCoroutine(LoadSceneAsync(loadScene));
}

// Runs after StartLoad, which does not wait for a background load, so the listener can hear of the
// new scene before it is ready.
void AppScene::Notify() {
    if (onChangeScene_) onChangeScene_(sceneMgr->currentScene(), subSceneType_);
}

void AppScene::LoadScene(SceneType type) { engine::SceneManager::LoadScene(EnumToString(type)); }

engine::Routine AppScene::LoadSceneAsync(SceneType type) {
    std::shared_ptr<const engine::AsyncOperation> load =
        engine::SceneManager::LoadSceneAsync(EnumToString(type));
    // Kept after the load ends: LoadPending tests isDone, so a finished operation blocks nothing.
    // The lambda below holds its own shared pointer, so the wait survives Destroy resetting this
    // one.
    Inst().asyncLoad = load;
    // A named awaitable: GCC 12 destroys a capturing lambda temporary inside co_await twice.
    engine::WaitUntil loaded{[load] { return load->isDone(); }};
    co_await std::move(loaded);
}

void AppScene::Push(IScene* obj) {
    SetScene(obj);
    WaitingUI::Break();
    engine::Time::SetTimeScale(1.0f);
}

// scene_ is a plain pointer and would dangle once its component is destroyed, so the handle is
// tested first. An object that is no component has no such test: it must outlive its registration
// or be replaced through SetScene.
IScene* AppScene::scene() {
    const AppScene& self = Inst();
    return self.sceneIsComponent_ && !self.sceneHost_ ? nullptr : self.scene_;
}

void AppScene::SetScene(IScene* obj) {
    AppScene& self = Inst();
    // A null obj gives a null host and a false flag, so scene() then returns null.
    auto* host = dynamic_cast<engine::Component*>(obj);
    self.scene_ = obj;
    self.sceneHost_ = host;
    self.sceneIsComponent_ = host != nullptr;
}

SceneType AppScene::sceneType() {
    const AppScene& self = Inst();
    return self.sceneMgr ? self.sceneMgr->currentScene() : SceneType::None;
}

void AppScene::OnChangeScene(ChangeListener action) { Inst().onChangeScene_ = std::move(action); }

void AppScene::Change(int subType) { Inst().ChangeSubSceneType(subType); }

void AppScene::ChangeSubSceneType(int subType) {
    // Logged before the store so that both numbers appear: going from page 1 to 2 ends in (1>2).
    engine::Log::Debug("[SCENE] {0} change sub scene ({1}>{2})", sceneType(), subSceneType_, subType);
    subSceneType_ = subType;
    if (onChangeScene_) onChangeScene_(sceneType(), subSceneType_);
}
