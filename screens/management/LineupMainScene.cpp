/*
 * Controls the lineup screen: it holds the LineupSetInfo that the panel draws from and answers
 * each touch the panel reports. Most handlers change that state, rebuild the list if its content
 * or order may differ, and redraw through ApplyPanel. Swaps, the automatic lineup and level-ups
 * are only sent to the server, and Adjust redraws after the answer. The choice of roster, main
 * player and cleared new marks is instead applied here at once, along with the message. The panel
 * and the protocol may be absent, so both are checked before use.
 */
#include "screens/management/LineupMainScene.h"

#include "foundation/GameSetting.h"
#include "model/CostumeManager.h"
#include "model/PlayerBase.h"
#include "model/RosterManager.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "screens/management/AutoLineupBoxUI.h"
#include "screens/management/LineupMainSceneUI.h"
#include "screens/management/LineupScene.h"
#include "screens/management/LineupSceneManager.h"
#include "screens/management/LineupSceneProtocol.h"
#include "screens/management/LineupSceneUI.h"
#include "screens/management/PlayerDetailPopupUI.h"
#include "screens/management/PlayerLevelup.h"
#include "ui/AppScene.h"
#include "ui/GameNotiManager.h"
#include "ui/MainBottomUI.h"
#include "ui/MainTopUI.h"
#include "ui/MessageBoxUI.h"

// The state exists from construction on and starts with the roster number RosterManager holds, so
// handlers can use setInfo without a null check.
LineupMainScene::LineupMainScene(LineupScene* owner)
    : LineupSubScene(owner, Type::Main, true, false), setInfo(std::make_unique<LineupSetInfo>()) {
    setInfo->SetRosterNo(RosterManager::Inst().rosterNo());
}

void LineupMainScene::Enter() {
    LineupSubScene::Enter();
    MainTopUI::Active(true);
    MainBottomUI::Active(true);
    MainBottomUI::SetSelectMenu(1);
    LineupSceneUI* root = scene->sceneUI();
    // With no root UI the handle is empty; the scene then still runs and the panel calls are
    // skipped.
    uiMain = root ? root->ActiveLineUpMainSceneUI() : nullptr;
    if (LineupMainSceneUI* ui = uiMain.get()) {
        ui->onClickItem = [this](std::shared_ptr<PlayerBase> pb, SelectType type) {
            OnClickItem(std::move(pb), type);
        };
        ui->onClickChange = [this](SelectType type) { OnClickChange(type); };
        ui->onClickPlayer = [this] { OnClickPlayer(); };
        ui->onClickPosition = [this] { OnClickPosition(); };
        ui->onClickRoster = [this](int no) { OnClickRoster(no); };
        ui->onClickFilter = [this](LineUpFilterType filter) { OnClickFilter(filter); };
        ui->onClickAuto = [this] { OnClickAuto(); };
        ui->onClickCancel = [this] { OnClickCancel(); };
        ui->onClickNew = [this](const std::shared_ptr<PlayerBase>& pb) { return OnClickNew(pb); };
        ui->onClickBatterGroup = [this] { OnClickBatterPosGroup(); };
        ui->onClickPitcherGroup = [this] { OnClickPitcherPosGroup(); };
        ui->onClickDetail = [this](const std::shared_ptr<PlayerBase>& pb) { OnClickDetail(pb); };
    }
    // The list is built before the first draw, because the panel shows setInfo as it stands.
    setInfo->GetList(setInfo->filterType);
    ApplyPanel(true);
}

void LineupMainScene::ApplyPanel(bool bRefresh) {
    if (LineupMainSceneUI* ui = uiMain.get()) ui->Apply(*setInfo, bRefresh);
}

// The order matters: the player to keep selected is read while the change is still recorded, and
// only then is the change reset. The list follows, as the answer may have altered the cards, and
// the full refresh comes last.
void LineupMainScene::Adjust() {
    setInfo->lineupPB = setInfo->GetSelectPlayer();
    setInfo->changeInfo.Reset();
    setInfo->GetList(setInfo->filterType);
    ApplyPanel(true);
}

// Draws without a refresh, so the inventory items already made are reused and only their looks are
// renewed.
void LineupMainScene::OnClickItem(std::shared_ptr<PlayerBase> pb, SelectType type) {
    setInfo->SetPlayer(std::move(pb), type);
    ApplyPanel(false);
}

void LineupMainScene::OnClickChange(SelectType type) {
    setInfo->SetChangeMode(type);
    ApplyPanel(true);
}

// destType tells where the change started. From the inventory the swap goes out as an inventory
// request, otherwise as a swap inside the lineup. Nothing is redrawn here; that waits for Adjust.
void LineupMainScene::OnClickPlayer() {
    LineupSceneProtocol* protocol = scene->sceneProtocol();
    if (!protocol) return;
    if (setInfo->changeInfo.destType == SelectType::Inven)
        protocol->OnSend_R_INVEN_SWAPPPLAYER(*setInfo);
    else
        protocol->OnSend_R_LINEUP_SWAPPLAYER(*setInfo);
}

void LineupMainScene::OnClickPosition() {
    if (LineupSceneProtocol* protocol = scene->sceneProtocol())
        protocol->OnSend_R_LINEUP_SWAPPOSITION(*setInfo);
}

// The choice does not wait for an answer. RosterManager takes the number as 8 bits, so it must lie
// in 0 to 255 to match the one kept in setInfo. The number is set before GetList so that the list
// is built for the new roster.
void LineupMainScene::OnClickRoster(int rosterNo) {
    if (LineupSceneProtocol* protocol = scene->sceneProtocol()) protocol->OnSend_N_MAIN_ROSTER(rosterNo);
    RosterManager::Inst().rosterNo(static_cast<std::uint8_t>(rosterNo));
    setInfo->SetRosterNo(rosterNo);
    setInfo->GetList(setInfo->filterType);
    ApplyPanel(true);
}

// Sorts first, then stores the order as an int, and last lets the panel adjust to the sorted list.
// This path calls the panel's Adjust instead of ApplyPanel.
void LineupMainScene::OnClickFilter(LineUpFilterType filterNo) {
    setInfo->GetList(filterNo);
    GameSetting::UpdateSetting(SettingType::LineupFilter, static_cast<int>(filterNo), true);
    if (LineupMainSceneUI* ui = uiMain.get()) ui->Adjust(setInfo.get());
}

void LineupMainScene::OnClickAuto() {
    const std::string question = Manage::Utility::GetStringFormat(901149, setInfo->GetRosterStr());
    // The box may outlive the scene: the answer finds the sub-scene again through its scene.
    engine::Handle<LineupScene> owner = scene;
    MessageBoxUI::Open(
        MsgType::OkCancel,
        [owner](MsgID id) {
            LineupScene* s = owner.get();
            // The cast yields null when another sub-scene is current by the time the answer comes,
            // and the answer is then ignored, as is any button but Ok.
            auto* self =
                s && s->sceneMgr() ? dynamic_cast<LineupMainScene*>(s->sceneMgr()->currentObject()) : nullptr;
            if (id != MsgID::Ok || !self) return;
            if (AutoLineupBoxUI* box = AutoLineupBoxUI::Open(self->setInfo.get()))
                box->onCheckPosition = [self] { self->OnCheckPosition(); };
        },
        question, Manage::Utility::GetString(901151), Manage::Utility::GetString(906003),
        Manage::Utility::GetString(906004));
}

// Sends lstAutoLineup for the shown roster number; the lineup on screen stays as it is until the
// server has answered.
void LineupMainScene::OnCheckPosition() {
    if (LineupSceneProtocol* protocol = scene->sceneProtocol())
        protocol->OnSend_R_LINEUP_OPTIMIZE(setInfo->rosterNo, setInfo->lstAutoLineup);
}

// Ends the change like Adjust, but leaves lineupPB untouched because no answer has altered the
// lineup.
void LineupMainScene::OnClickCancel() {
    setInfo->changeInfo.Reset();
    setInfo->GetList(setInfo->filterType);
    ApplyPanel(true);
}

// A null card or one already seen returns early, so the server message and the notice are handled
// once per mark. The mark is cleared last, after both have been told.
bool LineupMainScene::OnClickNew(const std::shared_ptr<PlayerBase>& pb) {
    if (!pb || !pb->isNew) return false;
    if (LineupSceneProtocol* protocol = scene->sceneProtocol())
        protocol->OnSend_N_PLAYER_NEWCLEAR(pb->playerTID());
    GameNotiManager::ReadData(GameNotiType::PlayerNew, pb->playerTID());
    pb->isNew = false;
    return pb->isNew;
}

// Flips the open flag in changeInfo and then shows the panel part by the flag as stored, so state
// and display agree. The pitcher handler below works the same way.
void LineupMainScene::OnClickBatterPosGroup() {
    setInfo->changeInfo.SetIsOpenBatter(!setInfo->changeInfo.isOpenB_PosGroup);
    if (LineupMainSceneUI* ui = uiMain.get())
        ui->SetActiveBatterPosGroup(setInfo->changeInfo.isOpenB_PosGroup);
}

void LineupMainScene::OnClickPitcherPosGroup() {
    setInfo->changeInfo.SetIsOpenPitcher(!setInfo->changeInfo.isOpenP_PosGroup);
    if (LineupMainSceneUI* ui = uiMain.get())
        ui->SetActivePicherPosGroup(setInfo->changeInfo.isOpenP_PosGroup);
}

// The early return spares the server a message that changes nothing. The new id is stored before
// the popup and the panel are redrawn, so whatever they read from UserInfo is already up to date.
// Adjust also ends a change in progress.
void LineupMainScene::OnClickMainPlayer(int tID) {
    if (tID == UserInfo::Inst().mainPlayerID) return;
    if (LineupSceneProtocol* protocol = scene->sceneProtocol()) protocol->OnSend_N_MAIN_PLAYER(tID);
    UserInfo::Inst().mainPlayerID = tID;
    PlayerDetailPopupUI::Refresh();
    Adjust();
}

// The handlers are bound anew on each opening; if the popup can't be opened there is nothing to
// bind.
void LineupMainScene::OnClickDetail(const std::shared_ptr<PlayerBase>& pb) {
    PlayerDetailPopupUI* popup = PlayerDetailPopupUI::Open(pb);
    if (!popup) return;
    popup->onClickLevelup = [this](const std::shared_ptr<PlayerBase>& card) { OnClickLevelup(card); };
    popup->onChangeMainPlayer = [this](int tID) { OnClickMainPlayer(tID); };
    popup->onClickCosutem = [this](const std::shared_ptr<PlayerBase>& card) { OnClickCosutem(card); };
}

// The request to the server is sent only from the callback, so when PlayerLevelup does not call
// it, nothing goes out.
void LineupMainScene::OnClickLevelup(const std::shared_ptr<PlayerBase>& pb) {
    PlayerLevelup::Request(pb, [this](int playerTID) {
        if (LineupSceneProtocol* protocol = scene->sceneProtocol())
            protocol->OnSend_R_TEAMCARD_LEVELUP(playerTID);
    });
}

// The card and the scene to return to are stored in CostumeManager before the load starts, since
// they are how the costume scene learns of both.
void LineupMainScene::OnClickCosutem(const std::shared_ptr<PlayerBase>& pb) {
    PlayerDetailPopupUI::Close();
    CostumeManager::Inst().setInfo.SetPlayer(pb);
    CostumeManager::Inst().SetPrevScene(SceneType::LineUpScene);
    AppScene::Load(SceneType::CostumeScene, false);
}
