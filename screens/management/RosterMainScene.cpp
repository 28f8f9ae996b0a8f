/*
 * Runs the roster's main sub-scene between its UI, the shared setInfo and the server protocol.
 * Enter brings up the bars and the UI, and Apply connects the UI's callbacks and gives it setInfo.
 * The click handlers then change setInfo or the user's data first and call Adjust, which redraws
 * the existing UI from it. Messages leave through the scene's protocol and are skipped when there
 * is none.
 */
#include "screens/management/RosterMainScene.h"

#include "model/CostumeManager.h"
#include "model/ItemManager.h"
#include "model/PlayerBase.h"
#include "model/UserInfo.h"
#include "screens/management/PlayerDetailPopupUI.h"
#include "screens/management/PlayerLevelup.h"
#include "screens/management/RosterMainSceneUI.h"
#include "screens/management/RosterScene.h"
#include "screens/management/RosterSceneProtocol.h"
#include "screens/management/RosterSceneUI.h"
#include "ui/AppScene.h"
#include "ui/FuncEventManager.h"
#include "ui/MainBottomUI.h"
#include "ui/MainTopUI.h"

RosterMainScene::RosterMainScene(RosterScene* owner) : RosterSubScene(owner, Type::Main, true, false) {}

void RosterMainScene::Enter() {
    RosterSubScene::Enter();
    if (RosterSceneProtocol* protocol = scene->sceneProtocol()) protocol->OnSend_N_UPATE_REFRESH();
    MainTopUI::Active(true);
    MainBottomUI::Active(true);
    MainBottomUI::SetSelectMenu(2);
    RosterSceneUI* root = scene->sceneUI();
    // Stays null without a scene UI; Apply is then skipped, and later Adjust calls do nothing.
    uiRoster = root ? root->ActiveRosterMainSceneUI() : nullptr;
    if (uiRoster.get()) Apply();
    ItemManager& items = ItemManager::Inst();
    // Set before ExecItemOpen, so the handler is in place when the opening finishes. It captures
    // nothing and so does not depend on this scene's lifetime.
    items.onFinishAction = [] { MainTopUI::RefreshMoney(); };
    items.ExecItemOpen();
    if (FuncEventManager::Inst().isPlaying()) FuncEventManager::Inst().PlayEvent();
}

void RosterMainScene::Apply() {
    RosterMainSceneUI* ui = uiRoster.get();
    if (!ui) return;
    ui->onClickItem = [this](const std::shared_ptr<PlayerBase>& pb) { OnClickItem(pb); };
    ui->onClickFilter = [this](int no) { OnClickFilter(no); };
    ui->onClickDetailPopup = [this](const std::shared_ptr<PlayerBase>& pb) { OnClickDetailPopup(pb); };
    ui->onClickCostume = [this](const std::shared_ptr<PlayerBase>& pb) { OnClickCostume(pb); };
    ui->Apply(setInfo);
}

void RosterMainScene::Adjust() {
    if (RosterMainSceneUI* ui = uiRoster.get()) ui->Adjust(setInfo);
}

void RosterMainScene::OnClickItem(const std::shared_ptr<PlayerBase>& pb) {
    // A click on the player already selected changes nothing and redraws nothing.
    if (!pb || (setInfo.selectPB && setInfo.selectPB->playerTID() == pb->playerTID())) return;
    setInfo.SetSelectPB(pb);
    Adjust();
}

void RosterMainScene::OnClickFilter(int filterNo) {
    if (filterNo == setInfo.rosterNo) return;
    if (RosterSceneProtocol* protocol = scene->sceneProtocol()) protocol->OnSend_N_MAIN_ROSTER(filterNo);
    // The number is set before the search, so FindFirstPlayer works with the new roster and the
    // selection does not stay on a player of the old one.
    setInfo.SetRosterNo(filterNo);
    setInfo.SetSelectPB(setInfo.FindFirstPlayer());
    Adjust();
}

void RosterMainScene::OnClickDetailPopup(const std::shared_ptr<PlayerBase>& pb) {
    PlayerDetailPopupUI* popup = PlayerDetailPopupUI::Open(pb);
    if (!popup) return;
    popup->onClickLevelup = [this](const std::shared_ptr<PlayerBase>& card) { OnClickLevelup(card); };
    popup->onChangeMainPlayer = [this](int tID) { OnChangeMainPlayer(tID); };
    popup->onClickCosutem = [this](const std::shared_ptr<PlayerBase>& card) { OnClickCostume(card); };
}

void RosterMainScene::OnClickLevelup(const std::shared_ptr<PlayerBase>& pb) {
    // The lambda runs only if Request finds the card's level data and enough money; otherwise
    // nothing is sent.
    PlayerLevelup::Request(pb, [this](int playerTID) {
        if (RosterSceneProtocol* protocol = scene->sceneProtocol())
            protocol->OnSend_R_PLAYER_LEVELUP(playerTID);
    });
}

void RosterMainScene::OnChangeMainPlayer(int tID) {
    if (tID == UserInfo::Inst().mainPlayerID) return;
    if (RosterSceneProtocol* protocol = scene->sceneProtocol()) protocol->OnSend_N_MAIN_PLAYER(tID);
    // Set at once, without waiting for an answer, so that the two redraws below already show the
    // new main player.
    UserInfo::Inst().mainPlayerID = tID;
    PlayerDetailPopupUI::Refresh();
    Adjust();
}

void RosterMainScene::OnClickCostume(const std::shared_ptr<PlayerBase>& pb) {
    // The player and the scene to return to are stored before the costume scene is loaded.
    CostumeManager::Inst().setInfo.SetPlayer(pb);
    CostumeManager::Inst().SetPrevScene(SceneType::RosterScene);
    AppScene::Load(SceneType::CostumeScene, false);
}

void RosterMainScene::OnActive3D(bool bActive) {
    if (RosterMainSceneUI* ui = uiRoster.get()) ui->OnActive3D(bActive);
}
