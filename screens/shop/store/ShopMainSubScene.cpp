/*
 * Supplies the shop screen with its goods lists and carries a buy tap through to the server
 * request. Enter gets the screen, wires its callbacks to this class and applies the queries. A tap
 * arrives in OnGoodsBuyType, which either opens a buy box or goes on directly. Every box hands its
 * goods back to OnMsgGoodsBuy, so all paths meet at the same money check and confirmation before
 * OnSendShopBuy runs.
 */
#include "screens/shop/store/ShopMainSubScene.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GoodsInfo.h"
#include "model/ShopManager.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "screens/shop/store/ShopCharacterBuyBoxUI.h"
#include "screens/shop/store/ShopCostBuyBoxUI.h"
#include "screens/shop/store/ShopMainSceneUI.h"
#include "screens/shop/store/ShopPackageBuyBoxUI.h"
#include "screens/shop/store/ShopPackageDetailViewBoxUI.h"
#include "screens/shop/store/ShopScene.h"
#include "screens/shop/store/ShopSceneUI.h"
#include "ui/MainBottomUI.h"
#include "ui/MainTopUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageNotiUI.h"

namespace {

// Returns void, which lets the callers show a notice and leave in a single return statement.
void Notice(int text) { MessageNotiUI::Active(text, 2.0f, true, nullptr); }

}  // namespace

// The list belongs to ShopManager; callers borrow it and must not delete it. The same holds for
// the recommended list below.
GoodsListInfo* ShopMainSubScene::SetInfo::GetPromotionGoodsList() const {
    return ShopManager::Inst().Find(GoodsType::Promotion);
}

GoodsListInfo* ShopMainSubScene::SetInfo::GetRecommendGoodsList() const {
    return ShopManager::Inst().Find(GoodsType::Recommend);
}

std::unique_ptr<GoodsListInfo> ShopMainSubScene::SetInfo::GetGoodsList(ItemEffectType type) const {
    return Get(ShopManager::Inst().Find(GoodsType::None), type);
}

// Null means the source list is missing or empty. If the source has goods but none of this kind,
// the result is a list with count 0, so callers must test for both. With three gold goods, asking
// for Box gives an empty list, not null.
std::unique_ptr<GoodsListInfo> ShopMainSubScene::SetInfo::Get(const GoodsListInfo* lstInfo,
                                                              ItemEffectType type) {
    if (!lstInfo || lstInfo->count() == 0) return nullptr;
    auto list = std::make_unique<GoodsListInfo>(lstInfo->eGoodsType);
    if (auto goods = lstInfo->Get(type))
        for (auto& g : *goods) list->Add(g);
    return list;
}

void ShopMainSubScene::Enter() {
    ShopSubScene::Enter();
    MainTopUI::Active(true);
    MainBottomUI::Active(true);
    MainBottomUI::SetSelectMenu(0);
    ShopSceneUI* root = scene ? scene->sceneUI() : nullptr;
    // Assigned even when there is no root, so the handle is then empty and a later Adjust does
    // nothing.
    uiMainScene = root ? root->ActiveLineUpMainSceneUI() : nullptr;
    ShopMainSceneUI* ui = uiMainScene.get();
    if (!ui) return;
    // Init must precede Apply: it makes the group pool and sets which kinds come last.
    ui->Init();
    ui->onGoodsBuy = [this](std::shared_ptr<GoodsInfo> goods) { OnGoodsBuyType(std::move(goods)); };
    // Needs no this, since the detail handler is static, unlike the buy handler above.
    ui->onPromotionDetail = [](const ItemUnit& unit) { OnPromotionDetail(unit); };
    ui->Apply(setInfo);
}

void ShopMainSubScene::Adjust() {
    if (ShopMainSceneUI* ui = uiMainScene.get()) ui->Adjust();
}

void ShopMainSubScene::OnGoodsBuyType(std::shared_ptr<GoodsInfo> goods) {
    if (!goods) return;
    // Checked before the type, so a sold-out goods opens no box, whatever it is.
    if (goods->isSoldOut()) return Notice(922020);
    // goodsType is a plain int, hence the casts in the cases. Example: type None with a Card item
    // opens the character box, while type Recommend opens it without looking at the item. Types
    // and item kinds not listed here ignore the tap.
    switch (goods->goodsType) {
        case static_cast<int>(GoodsType::Promotion):
        case static_cast<int>(GoodsType::Max):
            return OnMsgGoodsBuy(std::move(goods));
        case static_cast<int>(GoodsType::Recommend):
            return OnCharacterBox(std::move(goods));
        case static_cast<int>(GoodsType::None): {
            if (!goods->itemData) return;
            switch (goods->itemData->itemEffectType) {
                case ItemEffectType::Gold:
                case ItemEffectType::Dia:
                    return OnCostBox(std::move(goods));
                case ItemEffectType::Box:
                    return OnPackageBox(std::move(goods));
                case ItemEffectType::Card:
                case ItemEffectType::LevelUp:
                    return OnCharacterBox(std::move(goods));
                default:
                    return;
            }
        }
        default:
            return;
    }
}

// The box only shows the goods; its buy button leads to OnMsgGoodsBuy with the goods the box
// passes back. Open can return null, and then nothing is wired. The other two boxes follow the
// same pattern.
void ShopMainSubScene::OnCostBox(std::shared_ptr<GoodsInfo> goods) {
    if (ShopBuyBoxUI* box = ShopCostBuyBoxUI::Open(std::move(goods)))
        box->onClickBuy = [](std::shared_ptr<GoodsInfo> g) { OnMsgGoodsBuy(std::move(g)); };
}

void ShopMainSubScene::OnPackageBox(std::shared_ptr<GoodsInfo> goods) {
    if (ShopBuyBoxUI* box = ShopPackageBuyBoxUI::Open(std::move(goods)))
        box->onClickBuy = [](std::shared_ptr<GoodsInfo> g) { OnMsgGoodsBuy(std::move(g)); };
}

void ShopMainSubScene::OnCharacterBox(std::shared_ptr<GoodsInfo> goods) {
    if (ShopBuyBoxUI* box = ShopCharacterBuyBoxUI::Open(std::move(goods)))
        box->onClickBuy = [](std::shared_ptr<GoodsInfo> g) { OnMsgGoodsBuy(std::move(g)); };
}

void ShopMainSubScene::OnMsgGoodsBuy(std::shared_ptr<GoodsInfo> goods) {
    if (!goods) return;
    if (!IsValidByCostValue(*goods)) return Notice(922032);
    MessageBoxUI::Open(
        MsgType::OkCancel,
        [goods](MsgID id) {
            if (id == MsgID::Ok) OnSendShopBuy(*goods);
        },
        903004, 906001, 900951, 900952);
}

bool ShopMainSubScene::IsValidByCostValue(const GoodsInfo& goods) {
    const MoneyType type = goods.eCostType();
    // Only gold and cash are compared with the user's balance here; any other cost type passes. An
    // exact match is enough: a price of 500 passes with 500 and fails with 499.
    if (type != MoneyType::Gold && type != MoneyType::Cash) return true;
    return UserInfo::Inst().GetMoney(type) >= goods.costValue;
}

void ShopMainSubScene::OnSendShopBuy(const GoodsInfo& goods) {
    // The type travels as one byte, so goodsType has to stay within 0 to 255.
    Net::GProtocol::OnSend_R_SHOP_BUY(goods.uID, static_cast<std::uint8_t>(goods.goodsType)).Log();
}

void ShopMainSubScene::OnPromotionDetail(const ItemUnit& itemUnit) {
    const ItemData* item = itemUnit.data();
    // Only item boxes have contents to list, so a detail tap on another kind, or on a unit without
    // item data, does nothing.
    if (item && item->itemEffectType == ItemEffectType::Box) ShopPackageDetailViewBoxUI::Open(item);
}
