/*
 * Does the work the buy boxes have in common. A derived box stores its goods in goodsInfo_ and
 * calls ApplyCost, which fills the icon, the price and the visible cost group; the buy action
 * later passes those same goods to onClickBuy.
 */
#include "screens/shop/store/ShopBuyBoxUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GoodsInfo.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"

const char* ShopBuyBoxUI::CostIconName(MoneyType type) {
    switch (type) {
        case MoneyType::Gold:
            return "ICON_G_001";
        case MoneyType::Cash:
            return "ICON_G_002";
        case MoneyType::CCoin:
            return "ICON_G_003";
        // MoneyType::Free ends here too, as do other types without a case.
        default:
            return "-";
    }
}

void ShopBuyBoxUI::Awake() {
    RegisterMethod("OnBuyGoods", [this] { OnBuyGoods(); });
    RegisterMethod("OnClose", [this] { OnClose(); });
}

void ShopBuyBoxUI::SetCostIcon(const GoodsInfo& goods) {
    UIUtil::SetImage(sprite_CostType.get(),
                     Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::NewCommon),
                     CostIconName(goods.eCostType()), false);
}

void ShopBuyBoxUI::SetCostValue(const GoodsInfo& goods) {
    UIUtil::SetText(label_CostValue.get(), goods.getPrice());
}

void ShopBuyBoxUI::SetActiveCostGroup(const GoodsInfo& goods) {
    // One test drives both roots, so the price and the free mark are never asked to show together.
    UIUtil::SetActive(rootCost.get(), !goods.isCostFree());
    UIUtil::SetActive(rootCostFree.get(), goods.isCostFree());
}

void ShopBuyBoxUI::ApplyCost() {
    if (!goodsInfo_) return;
    SetCostIcon(*goodsInfo_);
    SetCostValue(*goodsInfo_);
    SetActiveCostGroup(*goodsInfo_);
}

void ShopBuyBoxUI::OnBuyGoods() {
    // The callback runs while the box is still active. Whatever it does to the box, the line after
    // it hides the box.
    if (onClickBuy) onClickBuy(goodsInfo_);
    SetActive(false);
}

void ShopBuyBoxUI::OnClose() { SetActive(false); }

bool ShopBuyBoxUI::Shuts() {
    SetActive(false);
    return true;
}

// A derived Fields calls this and then adds its own references, so the shared names are written in
// one place.
void ShopBuyBoxUI::CommonFields(engine::FieldVisitor& v) {
    v.Ref("label_BoxTitle", label_BoxTitle);
    v.Ref("label_BuyDesc", label_BuyDesc);
    v.Ref("rootCost", rootCost);
    v.Ref("label_CostValue", label_CostValue);
    v.Ref("sprite_CostType", sprite_CostType);
    v.Ref("rootCostFree", rootCostFree);
    v.Ref("label_CostFree", label_CostFree);
}
