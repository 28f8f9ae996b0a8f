/*
 * Leads the player through buying one character and on to the batter-lineup tutorial. ShopMove
 * loads the shop, CharacterClick finds the goods and CharacterBuy sends the purchase of the
 * goodsInfo found there. BuyDirection starts paused while taps work through the item's opening,
 * then makes the batter contents current. isBuySent carries over from the purchase, so that step
 * can tell an opening still to come from a purchase that was not sent.
 */
#include "screens/content/Tutorial_ShopBuy.h"

#include "model/GoodsInfo.h"
#include "model/GoodsListInfo.h"
#include "screens/common/TutorialManager.h"
#include "screens/content/TutorialGroupUI.h"
#include "screens/content/TutorialScreens.h"
#include "screens/shop/items/ItemOpenUI.h"
#include "screens/shop/store/ShopCharacterBuyBoxUI.h"
#include "screens/shop/store/ShopMainSceneUI.h"
#include "screens/shop/store/ShopMainSubScene.h"
#include "tables/TutorialStepData.h"
#include "ui/AppScene.h"
#include "ui/MainTopUI.h"
#include "ui/MainUI.h"

namespace {

constexpr int kNext = static_cast<int>(TutorialContentsType::Batter);

}  // namespace

void Tutorial_ShopBuy::NextStep() {
    Action();
    TutorialSetInfo::NextStep();
}

void Tutorial_ShopBuy::OnStart() {
    if (stepNo() == CharacterClick) {
        // Cleared so that a new pass sets the goods list again and does not wait on an earlier
        // purchase.
        isGoodsSetting = false;
        isBuySent = false;
    } else if (stepNo() == BuyDirection) {
        // Sent again in case the first did not go; the request lock drops a second one under way.
        TutorialManager::Inst().SaveProgress(kNext, 1);
        Pause();
    }
}

void Tutorial_ShopBuy::OnUpdate() {
    if (stepNo() != CharacterClick || isGoodsSetting) return;
    ShopMainSubScene* shop = TutorialScreens::ShopMain();
    // Until the shop's main sub-scene is current the flag stays false, and the next update tries
    // again.
    if (!shop) return;
    if (ShopMainSceneUI* ui = shop->uiMainScene.get()) ui->SetPromotionGoodsList(nullptr);
    isGoodsSetting = true;
}

void Tutorial_ShopBuy::OnEnd() {
    if (stepNo() == CharacterBuy) TutorialManager::Inst().SaveProgress(kNext, 1);
    if (stepNo() == BuyDirection) TutorialGroupUI::Open(true);
}

void Tutorial_ShopBuy::Action() {
    if (!currStepData) return;
    switch (stepNo()) {
        case ShopMove:
            return AppScene::Load(SceneType::ShopScene, true);
        case CharacterClick: {
            ShopMainSubScene* shop = TutorialScreens::ShopMain();
            const GoodsListInfo* list = shop ? shop->setInfo.GetRecommendGoodsList() : nullptr;
            // exValue of the step holds the item id to look for. Without the shop or a match
            // goodsInfo becomes null, and CharacterBuy then sends nothing.
            goodsInfo = list ? list->FindByItemID(currStepData->exValue) : nullptr;
            if (shop && goodsInfo) shop->OnGoodsBuyType(goodsInfo);
            return;
        }
        case CharacterBuy:
            if (auto* box = MainUI::GetUI<ShopCharacterBuyBoxUI>(UI::ShopCharacterBuyBoxUI)) box->OnClose();
            // Sold-out goods are not requested and isBuySent stays false, so BuyDirection does not
            // wait for an opening.
            if (goodsInfo && !goodsInfo->isSoldOut()) {
                ShopMainSubScene::OnSendShopBuy(*goodsInfo);
                isBuySent = true;
            }
            return;
        case BuyDirection:
            if (isPause) {
                ItemOpenUI* opening = ItemOpenUI::main();
                // The purchase was sent but its opening is not there yet: the tap is dropped and
                // the script stays paused. With nothing sent, the tap goes straight on to the
                // hand-over below.
                if (!opening && isBuySent) return;
                if (opening && opening->isActive()) return opening->Next();
            }
            MainTopUI::RefreshMoney();
            TutorialManager::Inst().SetTutorial(TutorialContentsType::Batter, 1);
            Resume();
            return;
        default:
            return;
    }
}
