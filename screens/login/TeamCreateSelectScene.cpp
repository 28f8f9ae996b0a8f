/*
 * Walks one panel through nation, language and confirmation by replacing its prev and next
 * callbacks at each step. The choices live in the manager's selectInfo, which the panel is given
 * by pointer, so they outlast a step back and are there for the account request later.
 */
#include "screens/login/TeamCreateSelectScene.h"

#include "screens/login/TeamCreateManager.h"
#include "screens/login/TeamCreateScene.h"
#include "tables/CountryTBL.h"
#include "tables/LanguageTBL.h"
#include "ui/TeamCreateSceneUI.h"
#include "ui/TeamCreateSelectSceneUI.h"

void TeamCreateSelectScene::Enter() {
    TeamCreateSubScene::Enter();
    if (TeamCreateSceneUI* root = sceneUI())
        ui_ = root->ActiveUI<TeamCreateSelectSceneUI>(TeamCreateSceneUI::Select);
    // Reset once on entry, before the panel gets the pointer; the steps themselves do not reset
    // it, which is why prev loses nothing.
    if (TeamCreateManager* mgr = teamCreateMgr()) mgr->selectInfo.Init();
    Apply();
    ApplyNation();
}

void TeamCreateSelectScene::Exit() {
    if (TeamCreateSceneUI* root = sceneUI()) root->InActiveUI(TeamCreateSceneUI::Select);
}

void TeamCreateSelectScene::Apply() {
    TeamCreateManager* mgr = teamCreateMgr();
    if (TeamCreateSelectSceneUI* panel = ui(); panel && mgr) panel->Apply(&mgr->selectInfo);
}

void TeamCreateSelectScene::ApplyNation() {
    TeamCreateSelectSceneUI* panel = ui();
    const std::vector<CountryData>& list = CountryTBL::GetDataList();
    // With an empty table the step is not shown, and the panel keeps its earlier callbacks.
    if (!panel || list.empty()) return;
    // The nation list is the first step; clearing prev drops the handler that ApplyLanguage set
    // before the player came back.
    panel->onClickPrev = nullptr;
    panel->onClickNext = [this] { ApplyLanguage(); };
    panel->ApplyNationUI(list);
}

void TeamCreateSelectScene::ApplyLanguage() {
    TeamCreateSelectSceneUI* panel = ui();
    const std::vector<LanguageData>& list = LanguageTBL::GetDataList();
    if (!panel || list.empty()) return;
    panel->onClickPrev = [this] { ApplyNation(); };
    panel->onClickNext = [this] { ApplyConfirm(); };
    panel->ApplyLanguageUI(list);
}

void TeamCreateSelectScene::ApplyConfirm() {
    TeamCreateSelectSceneUI* panel = ui();
    TeamCreateManager* mgr = teamCreateMgr();
    if (!panel || !mgr) return;
    panel->onClickPrev = [this] { ApplyLanguage(); };
    panel->onClickNext = [this] { OnMovePlatform(); };
    panel->ApplyConfirmUI(mgr->selectInfo);
}

void TeamCreateSelectScene::OnMovePlatform() {
    // The choice is applied before the page changes, so the platform page starts with it settled.
    if (TeamCreateManager* mgr = teamCreateMgr()) mgr->selectInfo.Apply();
    if (TeamCreateScene* s = scene()) s->OnMove(static_cast<int>(Type::Platform), 0);
}
