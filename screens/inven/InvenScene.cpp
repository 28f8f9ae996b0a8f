/*
 * Runs the scene from start to teardown and keeps leagueState, the one value that decides what the
 * main button does. Start pushes the scene, and Initialize brings up the protocol, the sub-scene
 * machine and then the screen, whose callbacks lead back here. The protocol moves leagueState
 * through OnMatching and OnMatchingSvr as server messages arrive, and a click then either leaves
 * the queue or joins the match. Practice matches bypass all this and go straight to the match
 * loader.
 */
#include "screens/inven/InvenScene.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/templates/ComponentTypes.h"
#include "match/characters/TeamFactory.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameData.h"
#include "match/flow/HeadlessMatch.h"
#include "screens/content/LeagueManager.h"
#include "screens/content/PracticeManager.h"
#include "screens/inven/InvenSceneUI.h"
#include "ui/AppScene.h"
#include "ui/MainBottomUI.h"
#include "ui/MainTopUI.h"
#include "ui/MainUIMake.h"
#include "ui/MatchSetup.h"

void InvenScene::Register() {
    engine::ComponentTypes::Register<InvenSceneUI>("InvenSceneUI");
    engine::SceneManager::RegisterScene(
        "InvenScene", [] { engine::GameObject::Create("InvenScene")->AddComponent<InvenScene>(); });
}

void InvenScene::Start() {
    AppScene::Push(this);
    Initialize();
}

bool InvenScene::Initialize() {
    // The protocol and the sub-scene machine must both accept the scene first; when either
    // refuses, no screen is made, so sceneUI() stays null and its users have to check it.
    if (!protocol.Initialize(this)) return false;
    if (!sceneMgr.Initialize(this)) return false;
    sceneUI_ = MainUI::ActiveUI<InvenSceneUI>(eUIRootType::Camera, UI::InvenScene,
                                              UIResc("Inven", "", "InvenSceneUI"), 5000, true, false);
    if (InvenSceneUI* ui = sceneUI_.get()) {
        // The lambdas hold a bare this, so the screen must not call them after this scene has
        // gone.
        ui->onAway = [this] { OnPractice_AwayStart(); };
        ui->onHome = [this] { OnPractice_HomeStart(); };
        ui->onClickButton = [this] { OnClickButton(); };
    }
    MainBottomUI::Active(true);
    return true;
}

void InvenScene::Destroy() {
    protocol.Destroy();
    sceneMgr.Destroy();
    // Without a screen of its own the scene leaves MainUI alone; since the handle is cleared
    // below, a second call stops here too.
    if (!sceneUI_) return;
    sceneUI_ = nullptr;
    MainUI::CleanUIs();
}

bool InvenScene::OnMove(int subScene, int) {
    sceneMgr.Change(static_cast<InvenSubScene::Type>(subScene), true);
    return false;
}

void InvenScene::OnClickButton() {
    switch (leagueState) {
        case LEAGUE_STATE::E_PLAY:
            return OnGamePlay();
        case LEAGUE_STATE::E_MATCHING:
            protocol.OnSend_R_LEAGUE_Q_EXIT();
            return;
        case LEAGUE_STATE::E_GAMESTART:
            return;
    }
}

void InvenScene::OnMatching(bool bMatching) {
    leagueState = bMatching ? LEAGUE_STATE::E_MATCHING : LEAGUE_STATE::E_GAMESTART;
    // The string_view is spelled out because a bare literal would convert to bool and pick the
    // overload that shows or hides the button.
    if (InvenSceneUI* ui = sceneUI()) ui->UpdateButton(std::string_view(bMatching ? "취소" : "유저검색"));
}

void InvenScene::OnMatchingSvr() {
    leagueState = LEAGUE_STATE::E_PLAY;
    InvenSceneUI* ui = sceneUI();
    if (!ui) return;
    const Net::LeagueMessages::MatchSvrInfo& info = LeagueManager::Inst().svrInfo;
    ui->UpdateMsg("매칭성공");
    ui->UpdateButton(std::string_view("게임플레이"));
    ui->UpdateDetail(fmt::format("matchUID:{0} domain:{1} port:{2}", info.matchUID, info.matchSvrAdress,
                                 info.matchSvrPort));
}

void InvenScene::OnGamePlay() {
    InvenSceneUI* ui = sceneUI();
    // Hidden before connecting, so a second click cannot start another connection while this one
    // is pending.
    if (ui) ui->UpdateButton(false);
    protocol.OnGamePlay();
    if (ui) ui->UpdateMsg("대전서버 접속중");
}

void InvenScene::BuildTestMatchData(std::shared_ptr<DataManager>& data) {
    engine::Log::Warning("[Inven] a test match of two basic clubs is built");
    data = std::make_shared<DataManager>(GameMode::Editor, GameSubMode::None);
    data->Initialize();
    data->setInfo.stadiumTID = 200002;
    // Both sides bear the ready-made team's name, so the boards show a club, not a blank.
    const std::string name = Match::HeadlessMatch::ClubName(1);
    for (const FieldType side : {FieldType::Away, FieldType::Home}) {
        const int fieldType = static_cast<int>(side);
        // The away side, whose value is 0, gets 100 as its third argument and true as its last.
        data->teamMgr.AddTeam(
            TeamFactory::BuildTeam_Basics(1, 0, fieldType + 100, side, name, fieldType == 0));
    }
}

void InvenScene::StartPractice(FieldType mySide) {
    const std::shared_ptr<DataManager>& match = PracticeManager::Inst().matchMgr();
    // The match manager outlives one practice match, so teams left from an earlier one are removed
    // before the two new ones are added.
    if (match) match->teamMgr.Cleanup();
    const FieldType aiSide = mySide == FieldType::Away ? FieldType::Home : FieldType::Away;
    std::shared_ptr<Match::TeamInfo> mine = TeamFactory::_Build_Practice_MyTeam(mySide, 0, 0);
    std::shared_ptr<Match::TeamInfo> ai = TeamFactory::_Build_Practice_AiTeam(aiSide, 1, 0, "AI_Team");
    if (match) {
        match->teamMgr.AddTeam(mine);
        match->teamMgr.AddTeam(ai);
    }
    MainBottomUI::Active(false);
    MainTopUI::Active(false);
    MatchSetup::LoadMatch(MatchSetup::OfMode(GameMode::Practice), false);
}
