/*
 * Connects the home panel's buttons to league requests and works the answers into the league
 * information held by LeagueManager. Enter hooks up the panel and records the current league;
 * Refresh then takes one waiting answer, changes the shared information and, directly or after an
 * item box, starts a follow-up coroutine on the panel. Those follow-ups either redraw the panel or
 * send the scene back to Init. Work that finishes later checks a handle to the scene or the panel
 * before touching either.
 */
#include "screens/content/LeagueMainScene.h"

#include "engine/Routine.h"
#include "model/ItemManager.h"
#include "net/GProtocol.h"
#include "net/LeagueInfo.h"
#include "screens/common/TutorialManager.h"
#include "screens/content/LeagueAdvencedUI.h"
#include "screens/content/LeagueBoxUI.h"
#include "screens/content/LeagueMainSceneUI.h"
#include "screens/content/LeagueManager.h"
#include "screens/content/LeagueScene.h"
#include "screens/content/LeagueSceneManager.h"
#include "screens/content/LeagueSceneProtocol.h"
#include "screens/content/LeagueSceneUI.h"
#include "screens/content/TutorialGroupUI.h"
#include "tables/LeagueTBL.h"
#include "ui/MainTopUI.h"

namespace {

using Net::LeagueMessages::LeagueState;

// The settled match's follow-up, run on the panel so it ends with it.
engine::Routine MatchOverRoutine(engine::Handle<LeagueScene> scene, LeagueMainScene* main) {
    co_await engine::WaitForSeconds{0.1f};
    // main is a plain pointer, so the scene handle has to be checked before main is used after the
    // wait.
    LeagueScene* s = scene.get();
    if (!s) co_return;
    const auto& info = LeagueManager::Inst().leagueInfo;
    // UpdateLeague compares with the league recorded before the match and records the new one in
    // the same call. It must therefore run once here, after the points were added.
    if (info && main->UpdateLeague(info->leaugePoint)) LeagueAdvencedUI::Open(*info);
    if (LeagueSceneManager* mgr = s->sceneMgr()) mgr->Change(LeagueSubSceneType::Init, true);
}

engine::Routine ReloadRoutine(engine::Handle<LeagueMainSceneUI> ui) {
    MainTopUI::RefreshMoney();
    co_await engine::WaitForSeconds{0.5f};
    // Read after the wait, so the panel is drawn from the information held at that moment and not
    // from a copy half a second old.
    const auto& info = LeagueManager::Inst().leagueInfo;
    if (LeagueMainSceneUI* panel = ui.get(); panel && info) panel->Apply(*info);
}

}  // namespace

void LeagueMainScene::Enter() {
    LeagueSubScene::Enter();
    LeagueSceneUI* root = sceneUI();
    LeagueMainSceneUI* panel = root ? root->ActiveMainUI() : nullptr;
    ui = panel;
    if (panel) {
        // The panel's actions capture this sub-scene and are set again on each entry, replacing
        // those of an earlier visit.
        panel->onSearchStart = [this] { SearchStart(); };
        panel->onSearchStop = [this] { SearchStop(); };
        panel->onRanker = [this] { RequestRanker(); };
        panel->onRecord = [this] { RequestRecord(); };
        panel->onQuest = [this] { RequestQuest(); };
        panel->onGaugeReward = [this] { RequestGaugeReward(); };
        panel->onWinReward = [this] { RequestWinReward(); };
        panel->onLeague = [this] { LeagueBox(); };
    }
    const auto& info = LeagueManager::Inst().leagueInfo;
    if (!info) return;
    if (panel) panel->Apply(*info);
    // The result is ignored here: the call records the starting league that a later match result
    // is compared with.
    UpdateLeague(info->leaugePoint);
    // Only these two states need action on entry. A finished season moves on to End, while an
    // unsettled match asks for its result, which Refresh picks up as leagueMatchOver.
    if (info->leageuState == LeagueState::NeedEnd) {
        if (LeagueSceneManager* mgr = sceneMgr()) mgr->Change(Type::End, true);
    } else if (info->leageuState == LeagueState::NeedMatchOver) {
        Net::GProtocol::OnSend_R_LEAGUE_MATCHOVER().Log();
    }
    const TutorialManager& tutorial = TutorialManager::Inst();
    if (tutorial.isTutorial() && tutorial.IsTutorial(TutorialContentsType::LeagueReward))
        TutorialGroupUI::Open(true);
}

void LeagueMainScene::Exit() {
    // With the handle cleared, a reward callback that arrives after leaving finds no panel and
    // starts no routine.
    ui = nullptr;
    if (LeagueSceneUI* root = sceneUI()) root->InActiveMainUI();
}

bool LeagueMainScene::UpdateLeague(int leaguePoint) {
    // The old row is kept before the overwrite. Going from league id 2 to 3 returns true, 3 to 2
    // false. Points in no league store null, so the call after that returns false as well.
    const LeagueData* before = leagueData;
    leagueData = LeagueTBL::GetData(leaguePoint);
    return before && leagueData && leagueData->leagueID > before->leagueID;
}

void LeagueMainScene::Refresh() {
    LeagueManager& league = LeagueManager::Inst();
    if (!league.leagueInfo) return;
    auto& info = *league.leagueInfo;
    // Wraps a member function for the item box, which calls back later. The scene handle is tested
    // before this is touched, so the callback does nothing once the scene is gone.
    auto whileAlive = [this, alive = engine::Handle<LeagueScene>(scene)](void (LeagueMainScene::*then)()) {
        return [this, alive, then] {
            if (alive.get()) (this->*then)();
        };
    };
    // The answers are tested in a fixed order and one is handled per call; another one waiting
    // stays until the next Refresh. Each is copied and reset before its effects run, so a further
    // Refresh cannot apply it twice.
    if (league.leagueMatchOver) {
        const auto over = *league.leagueMatchOver;
        league.leagueMatchOver.reset();
        // The answer carries a gain, not a total: 1200 points and a gain of 25 make 1225. Applying
        // it twice would count the match twice.
        info.leaugePoint += over.getLeaguePoint;
        info.winRewardHas = over.getWinReward;
        // Without an item box the follow-up starts at once; with one it waits for the box's
        // callback, so the return to Init does not come before it.
        if (over.getItemBoxKey <= 0)
            OnRecvMatchReward();
        else
            ItemManager::Inst().UpdateExecItemOpen(over.getItemBoxKey,
                                                   whileAlive(&LeagueMainScene::OnRecvMatchReward));
    } else if (league.leagueWinReward) {
        const auto reward = *league.leagueWinReward;
        league.leagueWinReward.reset();
        info.winGaugeCurrent = reward.winGaugeCurrentCount;
        info.winRewardGroupID = reward.winRewardGroupID;
        info.winRewardCurrentStepCount = reward.winRewardCurrentStep;
        // The timer is restarted only for a positive wait; with zero or less the remaining time
        // and the timer stay as they were.
        if (reward.winRewardRemainSecond > 0) {
            info.winRewardRemainSecond = reward.winRewardRemainSecond;
            info.tWinRewardTimer.Active(reward.winRewardRemainSecond);
        }
        // Clears the collectable mark, so the next redraw gives the reward cells no collect
        // action.
        info.winRewardHas = 0;
        if (!reward.itemBoxKeys.empty() && reward.itemBoxKeys.front() > 0)
            ItemManager::Inst().UpdateExecItemOpen(reward.itemBoxKeys.front(),
                                                   whileAlive(&LeagueMainScene::OnRecvWinReward));
    } else if (league.leagueWinGauge) {
        const auto gauge = *league.leagueWinGauge;
        league.leagueWinGauge.reset();
        info.winGaugeCurrent = gauge.winGaugeCurrent;
        info.winGaugeMax = gauge.winGaugeMax;
        info.winGaugeRewardID = gauge.winGaugeRewardID;
        // The list is checked before its first key is read, and only that first key is opened. The
        // panel's redraw follows from the box's callback.
        if (!gauge.itemBoxKeys.empty() && gauge.itemBoxKeys.front() > 0)
            ItemManager::Inst().UpdateExecItemOpen(gauge.itemBoxKeys.front(),
                                                   whileAlive(&LeagueMainScene::OnRecvWinReward));
    } else if (LeagueMainSceneUI* panel = ui.get()) {
        panel->Apply(info);
    }
}

void LeagueMainScene::SearchStart() {
    const auto& info = LeagueManager::Inst().leagueInfo;
    if (!info || info->leageuState != LeagueState::Normal) return;
    LeagueSceneProtocol* protocol = sceneProtocol();
    if (!protocol) return;
    protocol->SearchStart();
    // The state is read after the protocol has handled the start. The search panel opens only if a
    // request is really pending, so a start that was not accepted shows nothing.
    if (LeagueMainSceneUI* panel = ui.get();
        panel && protocol->state() == LeagueSceneProtocol::SearchState::Requested)
        panel->OnSearchStart();
}

void LeagueMainScene::SearchStop() {
    const auto& info = LeagueManager::Inst().leagueInfo;
    if (!info || info->leageuState != LeagueState::Normal) return;
    if (LeagueSceneProtocol* protocol = sceneProtocol()) protocol->SearchStop();
}

void LeagueMainScene::RequestRanker() { Net::GProtocol::OnSend_R_LEAGUE_RANKER(0, 1).Log(); }

void LeagueMainScene::RequestRecord() { Net::GProtocol::OnSend_R_LEAGUE_MATCHHISTORY().Log(); }

void LeagueMainScene::RequestGaugeReward() { Net::GProtocol::OnSend_R_LEAGUE_WINGAUGE().Log(); }

void LeagueMainScene::RequestQuest() { Net::GProtocol::OnSend_R_QUEST().Log(); }

void LeagueMainScene::RequestWinReward() { Net::GProtocol::OnSend_R_LEAGUE_WINREWARD().Log(); }

void LeagueMainScene::LeagueBox() {
    const auto& info = LeagueManager::Inst().leagueInfo;
    if (!info) return;
    if (const LeagueData* league = LeagueTBL::GetData(info->leaugePoint))
        LeagueBoxUI::Open(league->leagueID, info->leaugePoint, info->tLeagueTimer);
}

void LeagueMainScene::OnRecvMatchReward() {
    MainTopUI::RefreshMoney();
    // The coroutine belongs to the panel, so without a panel there is neither a promotion check
    // nor a change to Init.
    if (LeagueMainSceneUI* panel = ui.get())
        panel->StartCoroutine(MatchOverRoutine(engine::Handle<LeagueScene>(scene), this));
}

void LeagueMainScene::OnRecvWinReward() {
    if (LeagueMainSceneUI* panel = ui.get())
        panel->StartCoroutine(ReloadRoutine(engine::Handle<LeagueMainSceneUI>(panel)));
}
