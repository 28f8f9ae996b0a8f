/*
 * Fills the buy box for goods shown by an item picture. Open activates the box and, if it came up,
 * applies the goods. Apply keeps the goods and a plain pointer to their item, picks the title by
 * the item's kind, sets the picture and the count, and leaves the price to the base.
 */
#include "screens/shop/store/ShopCostBuyBoxUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GoodsInfo.h"
#include "model/Utility.h"
#include "screens/shop/items/ItemRescUI.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

ShopCostBuyBoxUI* ShopCostBuyBoxUI::Open(std::shared_ptr<GoodsInfo> goods) {
    auto* box = MainUI::ActiveUI<ShopCostBuyBoxUI>(eUIRootType::Overlay, UI::ShopCostBuyBoxUI,
                                                   UIResc("Shop", "ShopCostBuyBoxUI"), 910, true, false);
    if (box) box->Apply(std::move(goods));
    return box;
}

// The title isn't set here because it depends on the item; Apply chooses it.
void ShopCostBuyBoxUI::Init() {
    ShopBuyBoxUI::Init();
    UIUtil::SetText(label_BuyDesc.get(), 922016);
    UIUtil::SetText(label_CostFree.get(), 922023);
}

int ShopCostBuyBoxUI::TitleOf(const ItemData* item) {
    // A missing item is treated as kind None, which falls to the default title 922029.
    switch (item ? item->itemEffectType : ItemEffectType::None) {
        case ItemEffectType::Gold:
            return 922034;
        case ItemEffectType::Dia:
            return 922035;
        case ItemEffectType::Box:
            return 922026;
        case ItemEffectType::Card:
            return 922027;
        case ItemEffectType::LevelUp:
            return 922028;
        default:
            return 922029;
    }
}

void ShopCostBuyBoxUI::Apply(std::shared_ptr<GoodsInfo> goods) {
    goodsInfo_ = std::move(goods);
    // Replaced together with goodsInfo_, so the pointer never belongs to the goods of an earlier
    // call.
    itemData = goodsInfo_ ? goodsInfo_->itemData : nullptr;
    UIUtil::SetText(label_BoxTitle.get(), TitleOf(itemData));
    if (ItemRescUI* resc = uiItemResc.get(); resc && itemData)
        resc->Apply(itemData->TID, ItemResc::RescScale::down_07);
    // The count needs only the goods while the picture needs the item, so each has its own test:
    // goods without an item still show their count under the default title.
    if (tmPro_ItemCount && goodsInfo_)
        UIUtil::SetTextFormat(tmPro_ItemCount.get(), 922005,
                              Manage::Utility::GetNumberString(goodsInfo_->itemCount));
    // Tests goodsInfo_ itself, so null goods can come this far.
    ApplyCost();
}

void ShopCostBuyBoxUI::Fields(engine::FieldVisitor& v) {
    CommonFields(v);
    v.Ref("goItemRoot", goItemRoot);
    v.Ref("spriteShopBG", spriteShopBG);
    v.Ref("uiItemResc", uiItemResc);
    v.Ref("goItemCount", goItemCount);
    v.Ref("tmPro_ItemCount", tmPro_ItemCount);
}
