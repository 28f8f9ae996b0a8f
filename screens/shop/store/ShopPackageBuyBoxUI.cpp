/*
 * Shows an item box for sale together with its contents, on top of the common buy box. Open
 * activates the overlay and applies the goods; the caller then attaches its buy handler to the
 * returned box. The item's effect value serves as the key into the package table, which supplies
 * the contents.
 */
#include "screens/shop/store/ShopPackageBuyBoxUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GoodsInfo.h"
#include "model/Utility.h"
#include "screens/shop/items/ItemRescUI.h"
#include "tables/RulePackageTBL.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"

ShopPackageBuyBoxUI* ShopPackageBuyBoxUI::Open(std::shared_ptr<GoodsInfo> goods) {
    auto* box = MainUI::ActiveUI<ShopPackageBuyBoxUI>(eUIRootType::Overlay, UI::ShopPackageBuyBoxUI,
                                                      UIResc("Shop", "PackageBuyBoxUI"), 910, true, false);
    // Null when the box could not be activated; the goods are then dropped and the caller gets the
    // null to test.
    if (box) box->Apply(std::move(goods));
    return box;
}

void ShopPackageBuyBoxUI::Init() {
    ShopBuyBoxUI::Init();
    uiSubItemInfo.Init();
    UIUtil::SetText(label_BoxTitle.get(), 922026);
    UIUtil::SetText(label_BuyDesc.get(), 922016);
    UIUtil::SetText(label_CostFree.get(), 922023);
}

void ShopPackageBuyBoxUI::Apply(std::shared_ptr<GoodsInfo> goods) {
    // Stored before ApplyCost, which is handed no goods of its own. A null goods is stored too,
    // but the texts on screen stay as they were.
    goodsInfo_ = std::move(goods);
    if (!goodsInfo_) return;
    const ItemData* item = goodsInfo_->itemData;
    // Without item data the name, text, picture and contents are left alone, yet the cost is still
    // applied.
    if (item) {
        UIUtil::SetText(label_PackageName.get(), item->nameStringTID);
        UIUtil::SetText(label_PackageDesc.get(), item->descStringTID);
        if (ItemRescUI* resc = uiItemResc_PackageIcon.get())
            resc->Apply(item->TID, ItemResc::RescScale::down_06);
    }
    ApplyCost();
    SetSubItemInfo(item);
}

void ShopPackageBuyBoxUI::SetSubItemInfo(const ItemData* itData) {
    // itemEffectValue is read as a package key here, which fits only items of the box kind; for
    // cards the same field holds a card key.
    if (itData) uiSubItemInfo.Apply(RulePackageTBL::GetData(itData->itemEffectValue));
}

void ShopPackageBuyBoxUI::Fields(engine::FieldVisitor& v) {
    // The fields shared by all buy boxes are visited first, then those of this box.
    CommonFields(v);
    v.Ref("uiItemResc_PackageIcon", uiItemResc_PackageIcon);
    v.Ref("label_PackageName", label_PackageName);
    v.Ref("label_PackageDesc", label_PackageDesc);
    v.Record("uiSubItemInfo", [this](engine::FieldVisitor& f) { uiSubItemInfo.Fields(f); });
}
