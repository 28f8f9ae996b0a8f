/*
 * Connects the league's network protocol, its sub-scenes and its boxes. Initialize builds the
 * protocol, then the sub-scene manager, then the UI; from then on the protocol calls back into
 * Refresh, OnHistory and OnHistoryLineup, and onGameStart leads on to the match. The league data
 * itself lies in the LeagueManager singleton, which the protocol fills and this scene reads. Box
 * callbacks turn button clicks into requests, whose answers come back through the protocol.
 */
#include "screens/content/LeagueScene.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "model/CardManager.h"
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "model/RosterManager.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "screens/content/LeagueComponentTypes.h"
#include "screens/content/LeagueManager.h"
#include "screens/content/LeagueRecordBoxUI.h"
#include "screens/content/LeagueRecordLineupBoxUI.h"
#include "screens/content/LeagueSceneManager.h"
#include "screens/content/LeagueSceneProtocol.h"
#include "screens/content/LeagueSceneUI.h"
#include "screens/content/QuestComponentTypes.h"
#include "screens/login/LoginSceneProtocol.h"
#include "ui/AppScene.h"
#include "ui/MainBottomUI.h"
#include "ui/MainTopUI.h"
#include "ui/MainUIMake.h"
#include "ui/MatchSetup.h"
#include "ui/MessageNotiUI.h"

namespace {

constexpr int kLeagueMenu = 3;
constexpr float kNoticeSeconds = 2.0f;

void Notice(const std::string& text) { MessageNotiUI::Active(text, kNoticeSeconds, true, nullptr); }

}  // namespace

LeagueScene::LeagueScene() = default;

LeagueScene::~LeagueScene() = default;

void LeagueScene::Register() {
    engine::SceneManager::RegisterScene(
        "LeagueScene", [] { engine::GameObject::Create("LeagueScene")->AddComponent<LeagueScene>(); });
}

void LeagueScene::Start() {
    AppScene::Push(this);
    Initialize();
}

void LeagueScene::Initialize() {
    sceneProtocol_ = LeagueSceneProtocol::Create(LoginSceneProtocol::CurrentLogin());
    // The match data that ends a search takes the player to the match.
    sceneProtocol_->onGameStart = [this](std::shared_ptr<const MatchSetup> setup) {
        OnGameStart(std::move(setup));
    };
    // A stop here or at the next step leaves sceneMgr_ empty or without sub-scenes, and sceneUI_
    // null, so the methods below test for the manager before using it.
    if (!sceneProtocol_->Initialize(this)) return;
    sceneMgr_ = std::make_unique<LeagueSceneManager>();
    if (!sceneMgr_->Initialize(this)) return;
    LeagueComponentTypes::Register();
    QuestComponentTypes::Register();
    sceneUI_ = MainUI::ActiveUI<LeagueSceneUI>(eUIRootType::Camera, UI::LeagueScene,
                                               UIResc("League", "LeagueSceneUI"), 9000, true, false);
    MainTopUI::Active(true);
    MainBottomUI::Active(true);
    MainBottomUI::SetSelectMenu(kLeagueMenu);
    // With league information still held, no sub-scene is chosen at this point.
    if (!LeagueManager::Inst().leagueInfo) sceneMgr_->Change(LeagueSubSceneType::Init, true);
}

// Each part is tested and then cleared, so this works after a set-up that stopped half way and can
// run twice. The protocol goes first: it hands the lobby messages back before the sub-scenes they
// would refresh are gone. Dropping the league information makes the next visit begin at Init.
void LeagueScene::Destroy() {
    if (sceneProtocol_) sceneProtocol_->Destroy();
    sceneProtocol_.reset();
    if (sceneMgr_) sceneMgr_->Destroy();
    sceneMgr_.reset();
    if (sceneUI_.get()) {
        sceneUI_ = nullptr;
        MainUI::CleanUIs();
    }
    LeagueManager::Inst().leagueInfo.reset();
}

LeagueSceneUI* LeagueScene::sceneUI() const { return sceneUI_.get(); }

void LeagueScene::Refresh() {
    if (sceneMgr_) sceneMgr_->Refresh();
}

bool LeagueScene::OnBack() { return sceneMgr_ && sceneMgr_->OnBack(); }

bool LeagueScene::OnMove(int subScene, int) {
    if (sceneMgr_) sceneMgr_->Change(static_cast<LeagueSubSceneType>(subScene), true);
    return false;
}

void LeagueScene::OnStartLeague() {
    if (sceneMgr_) sceneMgr_->Change(LeagueSubSceneType::Main, true);
}

// The information is dropped before the match, so that coming back starts at Init with a fresh
// state from the server.
void LeagueScene::OnGameStart(std::shared_ptr<const MatchSetup> setup) {
    LeagueManager::Inst().leagueInfo.reset();
    MainBottomUI::Active(false);
    MainTopUI::Active(false);
    MatchSetup::LoadMatch(std::move(setup), false);
}

void LeagueScene::OnHistory() {
    LeagueRecordBoxUI* box = LeagueRecordBoxUI::Open(LeagueManager::Inst().leagueMatchHistory);
    if (!box) return;
    // The box gets a handle instead of a plain pointer, so a click after the scene is gone finds
    // null and does nothing.
    box->onClickRoster = [scene = engine::Handle<LeagueScene>(this)](int matchIndex, int p1, int p2) {
        if (LeagueScene* s = scene.get()) s->RequestRoster(matchIndex, p1, p2);
    };
}

void LeagueScene::RequestRoster(int matchIndex, int p1, int p2) {
    Net::GProtocol::OnSend_R_LEAGUE_MATCHHISTORY_LINEUP(matchIndex, p1, p2).Log();
}

void LeagueScene::OnHistoryLineup() {
    const LeagueManager& league = LeagueManager::Inst();
    const Net::LeagueMessages::LeagueMatchHistory* match = league.GetMatch();
    if (!match || !league.leagueMatchHistoryLineup) {
        engine::Log::Warning("[League] a match lineup without its history entry: nothing shown");
        return;
    }
    LeagueRecordLineupBoxUI* box = LeagueRecordLineupBoxUI::Open(*match, *league.leagueMatchHistoryLineup);
    if (!box) return;
    box->onCopyRoster = [scene = engine::Handle<LeagueScene>(this)](
                            int rosterNo, const std::vector<Net::LeagueMessages::LeaguePlayer>& list) {
        if (LeagueScene* s = scene.get()) s->RequestCopyRoster(rosterNo, list);
    };
}

// The walk doesn't stop at the first missing card or difference, so `missing` ends up as the full
// count. For example, a list with two cards not owned and one slot that differs gives Missing with
// a count of 2, and that 2 goes into notice 911050.
LeagueScene::CopyCheck LeagueScene::CheckCopyRoster(
    Roster& roster, const std::vector<Net::LeagueMessages::LeaguePlayer>& list, int& missing) {
    missing = 0;
    bool same = true;
    for (const Net::LeagueMessages::LeaguePlayer& p : list) {
        std::shared_ptr<PlayerBase> card = CardManager::Inst().Find(p.playerID);
        if (!card || !card->isHave) {
            ++missing;
            continue;
        }
        // An index counts within its own half of the roster, so the card's kind decides which half
        // is asked.
        std::shared_ptr<PlayerBase> slot = card->isPitcher() ? roster.GetLineupPitcherByIndex(p.index)
                                                             : roster.GetLineupBatterByIndex(p.index);
        if (!slot) {
            same = false;
            continue;
        }
        // The getter has written the slot's position into its card.
        same = same && slot->playerTID() == p.playerID && static_cast<int>(slot->position()) == p.position;
    }
    if (same) return CopyCheck::Same;
    return missing > 0 ? CopyCheck::Missing : CopyCheck::Send;
}

// Copies a shown lineup into one of the account's rosters. The check runs against the local roster
// and cards first, so a copy that would change nothing sends no message; only Send falls through
// to the request.
void LeagueScene::RequestCopyRoster(int rosterNo,
                                    const std::vector<Net::LeagueMessages::LeaguePlayer>& list) {
    Roster* roster = RosterManager::Inst().FindRoster(rosterNo);
    if (!roster) {
        engine::Log::Warning("[League] no roster({0}) to copy into", rosterNo);
        return;
    }
    int missing = 0;
    switch (CheckCopyRoster(*roster, list, missing)) {
        case CopyCheck::Same:
            return Notice(Manage::Utility::GetString(911051));
        case CopyCheck::Missing:
            return Notice(Manage::Utility::GetStringFormat(911050, missing));
        case CopyCheck::Send:
            break;
    }
    // The roster number travels as one byte; the copy menu offers 0, 1 and 2.
    Net::LineupMessages::LineupCopy copy{static_cast<std::uint8_t>(rosterNo), {}};
    // The whole list is sent in its order, including slots that already match.
    for (const Net::LeagueMessages::LeaguePlayer& p : list)
        copy.slots.push_back({p.position, p.index, p.playerID});
    Net::GProtocol::OnSend_R_LINEUP_COPY(copy).Log();
}
