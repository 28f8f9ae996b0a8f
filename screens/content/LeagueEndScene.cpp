/*
 * Leads the end panel through the season's close. Enter wires the panel's two actions, OnEnd sends
 * the request, Refresh hides the panel while the reward box is open, and OnReward brings it back
 * ready for OnNext.
 */
#include "screens/content/LeagueEndScene.h"

#include "model/ItemManager.h"
#include "net/GProtocol.h"
#include "screens/content/LeagueEndSceneUI.h"
#include "screens/content/LeagueManager.h"
#include "screens/content/LeagueScene.h"
#include "screens/content/LeagueSceneManager.h"
#include "screens/content/LeagueSceneUI.h"

void LeagueEndScene::Enter() {
    LeagueSubScene::Enter();
    LeagueSceneUI* root = sceneUI();
    LeagueEndSceneUI* panel = root ? root->ActiveEndUI() : nullptr;
    ui = panel;
    if (!panel) return;
    if (const auto& info = LeagueManager::Inst().leagueInfo) panel->Apply(*info);
    // The panel empties an action when it runs it, so both are set again on each Enter.
    panel->onEnd = [this] { OnEnd(); };
    panel->onNext = [this] { OnNext(); };
}

void LeagueEndScene::Exit() {
    // With the handle cleared, a box closed after leaving this scene finds no panel in OnReward
    // and changes nothing.
    ui = nullptr;
    if (LeagueSceneUI* root = sceneUI()) root->InActiveEndUI();
}

void LeagueEndScene::OnEnd() { Net::GProtocol::OnSend_R_LEAGUE_END().Log(); }

void LeagueEndScene::Refresh() {
    if (LeagueEndSceneUI* panel = ui.get()) panel->SetActive(false);
    ItemManager::Inst().UpdateExecItemOpen(LeagueManager::Inst().leagueEndItemBoxKey,
                                           [this, alive = engine::Handle<LeagueScene>(scene)] {
                                               if (alive.get()) OnReward();
                                           });
}

void LeagueEndScene::OnReward() {
    LeagueEndSceneUI* panel = ui.get();
    if (!panel) return;
    panel->SetActive(true);
    panel->Reward();
}

void LeagueEndScene::OnNext() {
    if (LeagueSceneManager* mgr = sceneMgr()) mgr->Change(Type::Start, true);
    Net::GProtocol::OnSend_R_LEAGUE().Log();
}
