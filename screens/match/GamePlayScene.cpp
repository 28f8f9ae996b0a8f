/*
 * Owns a match from the making of its scene object to its destruction. Awake runs Initialize,
 * which takes the set-up, starts the loading phase and connects the match to the network, the UI
 * and the event handlers. Update drives the loading phase until OnLoadFinish replaces it with a
 * driver component. OnDestroy takes everything down again, the users of the match before the match
 * itself.
 */
#include "screens/match/GamePlayScene.h"

#include <exception>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "foundation/AssetLoader.h"
#include "foundation/EnumNames.h"
#include "foundation/GameSetting.h"
#include "match/flow/Change.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameModeInfo.h"
#include "match/flow/Instance.h"
#include "match/flow/MatchDriver.h"
#include "match/presentation/FPSDisplay.h"
#include "screens/content/Tutorial_InGame.h"
#include "screens/match/GameLoadScene.h"
#include "screens/match/GamePlaySceneProtocol.h"
#include "tables/GameGlobal.h"
#include "ui/AppCrash.h"
#include "ui/AppMaster.h"
#include "ui/AppScene.h"
#include "ui/AppSound.h"
#include "ui/GamePlaySceneUI.h"
#include "ui/MainUIMake.h"
#include "ui/MatchSetup.h"
#include "ui/MatchView.h"

// Defined here, where the types held by unique_ptr are complete; the header only declares them.
GamePlayScene::GamePlayScene() = default;
GamePlayScene::~GamePlayScene() = default;

GamePlaySceneUI* GamePlayScene::sceneUI() const { return sceneUI_.get(); }

void GamePlayScene::Awake() {
    AppScene::Push(this);
    engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
    // Whatever the set-up throws goes to the crash handler instead of escaping into the engine's
    // callback.
    try {
        Initialize();
    } catch (...) {
        AppCrash::CrashProcess(std::current_exception());
    }
}

bool GamePlayScene::Initialize() {
    if (AppMaster::ensureData) AppMaster::ensureData();
    ApplyQuality(true);
    // Has to come before Enter, which reads the set-up from this scene and fills in test data when
    // it is missing.
    matchSetup = MatchSetup::Take();
    loadScene_ = std::make_unique<GameLoadScene>(*this);
    loadScene_->Enter();
    // The door answers with the match it has just built for this scene.
    gameMgr_ = Match::Instance::gameMgr();
    // The handle makes the tutorial's look-up return null once this scene is gone.
    Tutorial_InGame::controls.game = [self = engine::Handle<GamePlayScene>(this)] {
        const GamePlayScene* scene = self.get();
        return scene ? scene->gameMgr() : nullptr;
    };
    GameGlobal::Inst().Initialize();
    sceneProtocol_ = std::make_unique<GamePlaySceneProtocol>();
    sceneProtocol_->Initialize(this);
    // The UI opens after Enter, yet in time for LoadMatch01: the stadium routine waits before it
    // even begins its load, and the match's steps follow that load.
    if (Draws())
        sceneUI_ = MainUI::ActiveUI<GamePlaySceneUI>(eUIRootType::Overlay, UI::GamePlayScene,
                                                     UIResc("GamePlay", "GamePlaySceneUI"), 0, true, false);
    if (GamePlaySceneUI* ui = sceneUI_.get()) {
        MatchView* view = ui->GetComponent<MatchView>();
        if (!view) view = ui->gameObject()->AddComponent<MatchView>();
        // The view keeps a plain pointer to the match, which OnDestroy clears before the match is
        // destroyed.
        view->gameMgr = gameMgr_;
        view->setup = matchSetup;
    }
    // The match may be null here, since Enter can turn back to the lobby without building one.
    if (Match::GameInterface* surface = gameMgr_ ? gameMgr_->gameInterface.get() : nullptr) {
        surface->uiDelegaters.AttachDelegate("OnPlayerChange", this,
                                             [this](const auto& args) { OnPlayerChange(args); });
        surface->uiDelegaters.AttachDelegate("OnGameEnd", this,
                                             [this](const auto& args) { OnGameEnd(args); });
        surface->uiDelegaters.AttachDelegate("OnGameExit", this,
                                             [this](const auto& args) { OnGameExit(args); });
    }
    FPSDisplay::isMatch = true;
    return !Draws() || sceneUI_.get() != nullptr;
}

void GamePlayScene::Update() {
    if (loadScene_) {
        loadScene_->Execute();
        // Checked a second time because Execute may have ended the loading phase through
        // OnLoadFinish, which empties loadScene_.
        if (loadScene_) return;
    }
    // A time scale of 0 is not passed on, so a pause leaves the last running speed in GameGlobal:
    // after 1.5 and then 0 it still holds 1.5.
    if (engine::Time::timeScale() > 0.0f) GameGlobal::SetTimeScale(engine::Time::timeScale());
}

void GamePlayScene::OnLoadFinish() {
    // A repeated call does nothing.
    if (!loadScene_) return;
    loadScene_->Exit();
    // This destroys the object whose Execute is still running further up the stack; it is allowed
    // only because Execute does nothing after calling back.
    loadScene_.reset();
    if (!gameObject()->GetComponent<Match::MatchDriver>()) gameObject()->AddComponent<Match::MatchDriver>();
}

void GamePlayScene::OnApplicationPause(bool paused) {
    engine::Log::Debug("GamePlayScene::OnApplicationPause arg : {0}", paused);
    OnPauseEvent(paused);
}

void GamePlayScene::OnPauseEvent(bool isPause) {
    const DataManager* data = matchSetup ? matchSetup->dataMgr.get() : nullptr;
    const GameMode mode = data ? data->gameMode() : GameMode::None;
    // Only going to the background acts; coming back leaves the state as it is. Without set-up
    // data the mode is None, and nothing is interrupted.
    if (isPause && gameMgr_ && (mode == GameMode::Versus || mode == GameMode::Event))
        gameMgr_->SetGameState(GameStateType::Interrupt, true);
}

bool GamePlayScene::OnBack() {
    // A panel of the match that takes the back key (practice's option panel) has it first.
    if (GamePlaySceneUI* ui = sceneUI_.get(); ui && ui->Shuts()) return true;
    Match::Instance::OnBack();
    return true;
}

void GamePlayScene::OnPlayerChange(const std::vector<std::any>& args) {
    if (args.empty()) {
        engine::Log::Error("[ PlAYER CHANGE ] NOT Parameter !!");
        return;
    }
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // argument ends in the log.
    const auto* list = std::any_cast<std::vector<Match::ChangeData>>(&args[0]);
    if (!list) {
        engine::Log::Error("[ PlAYER CHANGE ] NOT Parameter !!");
        return;
    }
    engine::Log::Debug("[ PlAYER CHANGE ] List<Match.ChangeData>.Count({0})", list->size());
    if (GameManager* gm = gameMgr_; gm && gm->gameInterface) gm->gameInterface->OnChangePlayerComplete(*list);
}

void GamePlayScene::OnGameEnd(const std::vector<std::any>& args) {
    // Fewer than three arguments leave both pointers null, which the check below reports together
    // with wrong types. Argument 1 is not read.
    const GameMode* mode = args.size() >= 3 ? std::any_cast<GameMode>(&args[0]) : nullptr;
    const PlayModuleType* module = args.size() >= 3 ? std::any_cast<PlayModuleType>(&args[2]) : nullptr;
    if (!mode || !module) {
        engine::Log::Error("[ GAME END ] NOT Parameter !!");
        return;
    }
    engine::Log::Debug("[ GAME END ] GameMode({0}), PlayModule({1})", *mode, *module);
    // Starts for every mode, even one that stays in this scene.
    AppSound::PlayRandomBGM();
    switch (*mode) {
        case GameMode::Practice:
            return AppScene::Load(SceneType::RosterScene, false);
        case GameMode::Versus:
        case GameMode::Tutorial:
            return AppScene::Load(SceneType::LeagueScene, false);
        case GameMode::Event:
            return AppScene::Load(SceneType::EventScene, false);
        default:
            return;
    }
}

void GamePlayScene::OnDestroy() {
    FPSDisplay::isMatch = false;
    // Break has to run before the reset: it stops the stadium routine and the loader, whose steps
    // point into the loading phase.
    if (loadScene_) loadScene_->Break();
    loadScene_.reset();
    // The receivers go before the match, so that no network message is passed to a match being
    // destroyed.
    if (sceneProtocol_) sceneProtocol_->Destroy();
    sceneProtocol_.reset();
    if (GamePlaySceneUI* ui = sceneUI_.get()) {
        if (MatchView* view = ui->GetComponent<MatchView>()) view->gameMgr = nullptr;
        sceneUI_.Reset();
        MainUI::CleanUIs();
    }
    // Cleared ahead of Destroy, so whoever asks gameMgr() from here on gets null rather than a
    // dying match.
    gameMgr_ = nullptr;
    Match::Instance::Destroy();
    // Assets are released only after the UI and the match that used them have been taken down.
    AssetLoader::UnLoadResc();
    engine::Resources::UnloadUnusedAssets();
    engine::Screen::SetSleepTimeout(engine::Screen::kSystemSetting);
    ApplyQuality(false);
}

bool GamePlayScene::Draws() {
    // A headless host has no display whose quality to set, and the app's UI root is one per
    // process: matches played side by side on threads must not share it.
    return engine::Application::platform() != engine::RuntimePlatform::Headless;
}

void GamePlayScene::ApplyQuality(bool inMatch) {
    if (Draws()) GameSetting::ApplyQualitySetting(inMatch);
}
