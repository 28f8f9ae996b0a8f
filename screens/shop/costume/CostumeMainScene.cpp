/*
 * Drives the costume screen from clicks to requests. Its state is the one CostumeSetInfo held by
 * CostumeManager, which the panel and the buy box are given by pointer. Arrow clicks change the
 * costume number there and redraw, while renting and putting on just send a request, and
 * CostumeSceneProtocol refreshes the screen when the answer comes. Enter must have obtained the
 * panel before the drawing methods have an effect.
 */
#include "screens/shop/costume/CostumeMainScene.h"

#include <algorithm>
#include <vector>

#include "model/CostumeManager.h"
#include "model/PlayerBase.h"
#include "model/UserInfo.h"
#include "screens/shop/costume/CostumeBuyBoxUI.h"
#include "screens/shop/costume/CostumeMainSceneUI.h"
#include "screens/shop/costume/CostumeSceneProtocol.h"
#include "screens/shop/costume/CostumeSceneUI.h"
#include "tables/PlayerCostumeTBL.h"
#include "ui/AppScene.h"
#include "ui/MainBottomUI.h"
#include "ui/MainTopUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageNotiUI.h"

namespace {

void Notice(int text) { MessageNotiUI::Active(text, 2.0f, true, nullptr); }

}  // namespace

CostumeSetInfo& CostumeMainScene::info() { return CostumeManager::Inst().setInfo; }

void CostumeMainScene::Enter() {
    MainTopUI::Active(false);
    MainBottomUI::Active(false);
    CostumeSceneUI* root = sceneUI();
    uiCostume = root ? root->ActiveCostumeMainSceneUI() : nullptr;
    if (uiCostume) Apply();
}

void CostumeMainScene::Apply() {
    CostumeMainSceneUI* ui = uiCostume.get();
    if (!ui) return;
    // Bound before the panel is first drawn, so no click or timer end can arrive without a
    // handler.
    ui->onClickExit = [this] { OnClickExit(); };
    ui->onClickLeft = [this] { OnClickLeft(); };
    ui->onClickRight = [this] { OnClickRight(); };
    ui->onClickChange = [this] { OnClickChange(); };
    ui->onClickBuy = [this] { OnClickBuy(); };
    ui->onTimeEnd = [this] { OnTimeEnd(); };
    ui->Apply(&info().Adjust());
}

void CostumeMainScene::Adjust() {
    if (CostumeMainSceneUI* ui = uiCostume.get()) ui->Adjust(&info().Adjust());
}

void CostumeMainScene::AdjustUI() {
    if (CostumeMainSceneUI* ui = uiCostume.get()) ui->AdjustUI(&info());
}

void CostumeMainScene::OnClickExit() { AppScene::Load(CostumeManager::Inst().prevScene, false); }

void CostumeMainScene::OnClickLeft() { Step(true); }

void CostumeMainScene::OnClickRight() { Step(false); }

// Without a neighbouring costume on that side there is no row, and the shown costume stays.
void CostumeMainScene::Step(bool isPrev) {
    const PlayerCostumeData* row = info().GetCostumeData(isPrev);
    if (!row) return;
    info().SetCostumeNo(row->costumeNo);
    // Draws from info() as it stands. Going through info().Adjust() here would bring the selection
    // back to the worn costume and undo the step.
    if (CostumeMainSceneUI* ui = uiCostume.get()) ui->Apply(&info());
}

void CostumeMainScene::OnClickChange() {
    // Without owned costume data for the shown costume nothing is sent; OnClickBuyDay uses the
    // same test to refuse a second rent.
    if (!info().cotumeData()) return;
    CostumeSceneProtocol::OnSend_R_PLAYERCOSTUME_TAKEON(info().playerTID(), info().costumeNo);
}

void CostumeMainScene::OnClickBuy() {
    // Opening can fail and give null, so the callback is bound only on a box that exists.
    if (CostumeBuyBoxUI* box = CostumeBuyBoxUI::Open(&info()))
        box->onClickBuyDay = [this](int day) { OnClickBuyDay(day); };
}

void CostumeMainScene::OnClickBuyDay(int day) {
    const CostumeSetInfo& shown = info();
    if (shown.cotumeData()) {
        CostumeBuyBoxUI::Close();
        return Notice(950021);
    }
    const int price = CostumeManager::GetBuyValue(shown.playerTID(), shown.costumeNo, day);
    // A rent is paid in club coins, and the balance must stay above nothing after it.
    if (price >= UserInfo::Inst().GetMoney(MoneyType::CCoin)) {
        CostumeBuyBoxUI::Close();
        return Notice(950015);
    }
    // Copied by value because the answer comes later, when the shared selection behind the
    // reference may have changed. The request then still names the costume that was priced.
    const int playerTID = shown.playerTID();
    const int costumeNo = shown.costumeNo;
    MessageBoxUI::Open(
        MsgType::OkCancel,
        [playerTID, costumeNo, day](MsgID id) {
            // Any answer but Ok leaves the buy box open for another choice.
            if (id != MsgID::Ok) return;
            CostumeBuyBoxUI::Close();
            CostumeSceneProtocol::OnSend_R_PLAYERCOSTUME_UPDATE(playerTID, costumeNo,
                                                                static_cast<std::uint8_t>(day));
        },
        903004, 906001, 900951, 900952);
}

// The notice shows even without a player card; the rest needs the card and is skipped then.
void CostumeMainScene::OnTimeEnd() {
    Notice(950023);
    const std::shared_ptr<PlayerBase>& card = info().costumePB;
    if (!card) return;
    const std::vector<int> expired = CostumeManager::Inst().RemoveExpired(card->playerTID());
    // The attached costume data decides which costume is worn, and the card's own number counts
    // only when there is none.
    const int worn = card->costume_Data ? card->costume_Data->costumeData.costumeNo : card->costumeNo;
    // With 3 worn and 3 and 5 expired, the card goes back to costume 1; with 2 worn, it keeps its
    // costume.
    if (std::find(expired.begin(), expired.end(), worn) != expired.end()) {
        card->SetCostumeNo(1);
        if (const PlayerCostumeData* basic = PlayerCostumeTBL::GetData(card->playerTID(), 1))
            card->SetCostumeData(std::make_shared<CostumeData>(*basic, 0, 0));
    }
    // Has to come after the card is changed, so that the preview and labels are drawn from the
    // costume now worn.
    Adjust();
}
