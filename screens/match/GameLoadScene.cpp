/*
 * Carries a match from set-up data to a finished load, with a coroutine and a per-frame poll
 * working side by side. Enter secures the data, has OnApplyMatch build the match and queue its two
 * steps, and so starts StadiumRoutine, which writes the stadium's progress into the shared loader
 * and sets the loading of the match going at its end. Execute reads the same loader and tells the
 * owning scene when it is done. The scene calls Exit after a normal load, or Break when it is
 * destroyed first.
 */
#include "screens/match/GameLoadScene.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "match/characters/TeamFactory.h"
#include "match/characters/TeamInfo.h"
#include "match/flow/DataManager.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/Instance.h"
#include "match/flow/RescAsyncLoader.h"
#include "model/PlayerBase.h"
#include "net/LeagueMessages.h"
#include "screens/match/GamePlayScene.h"
#include "tables/StadiumTBL.h"
#include "ui/AppScene.h"
#include "ui/GamePlaySceneUI.h"
#include "ui/LoadingImageUI.h"
#include "ui/MatchSetup.h"
#include "ui/StrikeZone3D.h"

GameLoadScene::GameLoadScene(GamePlayScene& owner) : scene(&owner) {}

RescLoader* GameLoadScene::loader() const { return Match::Instance::rescLoader(); }

void GameLoadScene::Enter() {
    engine::Log::Debug(">>> game load scene enter.................................................");
    GamePlayScene* owner = scene.get();
    if (!owner) return;
    if (!owner->matchSetup || !owner->matchSetup->dataMgr) {
        // A match without the lobby's set-up is a developer's shortcut; a player never sees one.
        if (!engine::Application::isDevelopmentBuild()) {
            engine::Log::Error("[GAME] no match set-up data: back to the lobby");
            AppScene::Load(SceneType::LobbyScene, false);
            return;
        }
        auto test = std::make_shared<MatchSetup>();
        if (!BuildTestMatchData(*test)) {
            AppScene::Load(SceneType::LobbyScene, false);
            return;
        }
        // Stored only once the build has succeeded. StadiumRoutine later reads the park's name
        // from this set-up, not from the pointer passed to OnApplyMatch.
        owner->matchSetup = std::move(test);
    }
    OnApplyMatch(owner->matchSetup->dataMgr, isAsyncLoad);
    if (RescLoader* l = loader()) LoadingImageUI::Doing(l->loadRatio());
}

bool GameLoadScene::OnApplyMatch(std::shared_ptr<DataManager> data, bool isAsync) {
    std::unique_ptr<RescLoader> async;
    if (isAsync) async = std::make_unique<RescAsyncLoader>(scene.get());
    // A failed build ends here, with no step queued and no stadium load started. The data
    // parameter is empty after the move.
    if (!Match::Instance::Initialize(std::move(data), std::move(async), false)) return false;
    // The steps hold a bare this, so the loader has to be broken off before this object goes;
    // Break does that.
    RescLoader::ADD(RescType::Match, [this] { return LoadMatch01(); });
    RescLoader::ADD(RescType::Match, [this] { return LoadMatch02(); });
    return LoadStadium();
}

bool GameLoadScene::LoadStadium() {
    if (GamePlayScene* owner = scene.get()) stadium = owner->StartCoroutine(StadiumRoutine());
    return true;
}

engine::Routine GameLoadScene::StadiumRoutine() {
    co_await engine::WaitForSeconds{0.1f};
    const GamePlayScene* owner = scene.get();
    const DataManager* data = owner && owner->matchSetup ? owner->matchSetup->dataMgr.get() : nullptr;
    const std::string name = data ? data->GetStadiumRes() : std::string();
    std::shared_ptr<engine::AsyncOperation> load =
        engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    // Held back so that the stadium does not come in before the shown amount has reached 1.
    load->allowSceneActivation = false;
    stadiumLoad = load;
    float loadTime = 0.0f;
    float shown = 0.0f;
    if (RescLoader* l = loader()) l->loadStaidum = 0.0f;
    while (!load->isDone()) {
        co_await engine::NextFrame{};
        if (load->isDone()) break;
        // loadTime is the blend factor of the chase, not the total time. With progress at 0.5 and
        // frames of 0.1 s, shown goes from 0 to 0.05, then with a factor of 0.2 to 0.14. Unscaled
        // time keeps it moving at a time scale of 0.
        loadTime += engine::Time::unscaledDeltaTime();
        const float progress = load->progress();
        // From 0.9 on the target is 1, so the shown amount can fill up while activation is still
        // held.
        const float target = progress < 0.9f ? progress : 1.0f;
        // A whole factor lands on the target itself, so the amount can reach exactly 1.
        shown = loadTime >= 1.0f ? target : engine::Mathf::Lerp(shown, target, loadTime);
        if (RescLoader* l = loader()) l->loadStaidum = shown;
        if (progress < 0.9f) {
            // Once shown has caught up, the next stretch of progress starts from a small factor
            // again instead of jumping.
            if (shown >= progress) loadTime = 0.0f;
        } else if (shown == 1.0f) {
            // The exact comparison with 1 is met because loadTime is not reset in this branch: it
            // grows to 1 at the latest after a second, and shown then takes the target as it is.
            load->allowSceneActivation = true;
        }
    }
    engine::SceneManager::SetActiveScene(name);
    if (RescLoader* l = loader()) l->loadStaidum = 1.0f;
    // Comes last, so the match's steps find the stadium loaded and active. A routine stopped by
    // Break does not get here.
    Match::Instance::Loading();
}

bool GameLoadScene::LoadMatch01() {
    GamePlayScene* owner = scene.get();
    GamePlaySceneUI* ui = owner ? owner->sceneUI() : nullptr;
    // Stays empty when the scene has no UI, as on a headless host; the match is then given no way
    // to make module UIs.
    GameModuleUI::Factory factory;
    if (ui) {
        if (engine::GameObject* zone = engine::GameObject::Find("StrikeZone3D"))
            ui->strikeZone3D = zone->GetComponent<StrikeZone3D>();
        // A park kept from an earlier match may still show that match's last pitch.
        if (StrikeZone3D* zone = ui->strikeZone3D.get()) zone->Clear();
        // The factory may be called after the UI is gone, so it holds a handle and returns null
        // then.
        engine::Handle<GamePlaySceneUI> bound = ui;
        factory = [bound](PlayModuleType type) -> std::unique_ptr<ModuleUI> {
            GamePlaySceneUI* root = bound.get();
            return root ? root->CreateModuleUI(type) : nullptr;
        };
    }
    Match::Instance::LoadMatch01(std::move(factory));
    return true;
}

void GameLoadScene::Execute() {
    RescLoader* l = loader();
    if (l) LoadingImageUI::Doing(l->loadRatio());
    // OnLoadFinish destroys this object, so nothing after the call may touch a member.
    if (l && l->isDone)
        if (GamePlayScene* owner = scene.get()) owner->OnLoadFinish();
}

void GameLoadScene::Exit() {
    LoadingImageUI::Close();
    engine::Log::Debug("<<< game load scene exit..................................................");
}

void GameLoadScene::Break() {
    // The routine is stopped first; otherwise letting the stadium in would allow it to run on and
    // start the match's steps.
    if (GamePlayScene* owner = scene.get(); owner && stadium.running()) owner->StopCoroutine(stadium);
    if (stadiumLoad) stadiumLoad->allowSceneActivation = true;
    if (RescLoader* l = loader()) l->Break();
    Exit();
}

bool GameLoadScene::BuildTestMatchData(MatchSetup& out) {
    engine::Log::Warning("<color=yellow>### test setting @@@</color>");
    auto data = std::make_shared<DataManager>(GameMode::Editor, GameSubMode::None);
    data->Initialize();
    const StadiumData* park = StadiumTBL::GetFirstUsedData();
    if (!park) {
        engine::Log::Error("[TEST] StadiumTBL에 구장이 없다요!!");
        return false;
    }
    data->setInfo.stadiumTID = park->TID;
    const std::string name = Match::HeadlessMatch::ClubName(1);
    for (FieldType side : {FieldType::Away, FieldType::Home}) {
        const int field = static_cast<int>(side);
        // Each club bears the name of its ready-made team, so the boards show it.
        std::shared_ptr<Match::TeamInfo> team =
            TeamFactory::BuildTeam_Basics(1, 0, 100 + field, side, name, side == FieldType::Away);
        // A side that could not be built is left out here, and RecordOfClubs passes over it as
        // well.
        if (!team) continue;
        for (const std::shared_ptr<PlayerBase>& card : team->players)
            if (card) card->SetLevel(13);
        data->teamMgr.AddTeam(team);
    }
    // The record is taken before the move below, which leaves data null. Up to this point out is
    // untouched, so a false return changes nothing for the caller.
    out.matchData = RecordOfClubs(*data);
    out.dataMgr = std::move(data);
    return true;
}

Net::LeagueMessages::MatchData GameLoadScene::RecordOfClubs(const DataManager& data) {
    Net::LeagueMessages::MatchData record;
    record.matchMode = static_cast<std::uint8_t>(data.gameMode());
    record.matchStadiumID = data.setInfo.stadiumTID;
    for (FieldType side : {FieldType::Away, FieldType::Home}) {
        const std::shared_ptr<Match::TeamInfo> team = data.teamMgr.GetTeam(side);
        // Without a team the side keeps the values the record was created with.
        if (!team) continue;
        const bool away = side == FieldType::Away;
        Net::LeagueMessages::MatchTeam& shown = away ? record.away : record.home;
        shown.userKey = team->userCode;
        shown.userName = team->teamName;
        shown.country = team->countryCode;
        (away ? record.awayIsUser : record.homeIsUser) = team->myTeam;
    }
    return record;
}
