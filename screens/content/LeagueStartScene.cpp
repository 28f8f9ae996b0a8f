/*
 * Ties the start panel to the sub-scene: Enter makes it, Refresh fills it and hooks up its end
 * action, and Exit clears the handle before removing it.
 */
#include "screens/content/LeagueStartScene.h"

#include "screens/content/LeagueManager.h"
#include "screens/content/LeagueSceneManager.h"
#include "screens/content/LeagueSceneUI.h"
#include "screens/content/LeagueStartSceneUI.h"

void LeagueStartScene::Enter() {
    LeagueSubScene::Enter();
    if (LeagueSceneUI* root = sceneUI()) ui = root->ActiveStartUI();
}

void LeagueStartScene::Exit() {
    ui = nullptr;
    if (LeagueSceneUI* root = sceneUI()) root->InActiveStartUI();
}

void LeagueStartScene::Refresh() {
    LeagueStartSceneUI* panel = ui.get();
    const auto& info = LeagueManager::Inst().leagueInfo;
    if (!panel || !info) return;
    panel->Apply(*info);
    // Set again on each refresh, because the panel clears onEnd when it runs it.
    panel->onEnd = [this] { OnEnd(); };
}

void LeagueStartScene::OnEnd() {
    if (LeagueSceneManager* mgr = sceneMgr()) mgr->Change(Type::Main, true);
}
