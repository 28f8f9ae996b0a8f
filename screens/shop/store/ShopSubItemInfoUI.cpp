#include "screens/shop/store/ShopSubItemInfoUI.h"

#include <algorithm>

#include "engine/Color.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/ItemUnit.h"
#include "model/Utility.h"
#include "tables/PlayerKindTBL.h"
#include "tables/RulePackageData.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

int ShopSubItemInfoUI::IconNumber(const PackageItemData& pitData) {
    const int n = pitData.denominator == 0 ? 0 : pitData.itemCount / pitData.denominator;
    return std::clamp(n, 1, 5);
}

void ShopSubItemInfoUI::SubItemIconUI::Apply(const PackageItemData& pitData) {
    const ItemData* item = Manage::Utility::GetItemData(pitData.itemID);
    if (!item) return;
    SetActive(true);
    UIUtil::SetText(label_ItemName.get(), item->nameStringTID);
    if (label_ItemCount)
        UIUtil::SetTextFormat(label_ItemCount.get(), 922005,
                              Manage::Utility::GetNumberString(pitData.itemCount));
    SetItemIcon(pitData);
    SetIconColor(*item);
}

void ShopSubItemInfoUI::SubItemIconUI::SetItemIcon(const PackageItemData& pitData) {
    UIUtil::SetImage(sprite_ItemIcon.get(), UIUtil::GetAtlas(sprite_ItemIcon.get()),
                     fmt::format("TIP_CARD_ICON_00{0}", IconNumber(pitData)), false);
}

void ShopSubItemInfoUI::SubItemIconUI::SetIconColor(const ItemData& itData) {
    engine::Image* icon = sprite_ItemIcon.get();
    if (!icon) return;
    const int kind = static_cast<int>(itData.itemEffectType);
    const PlayerKindData* row = kind >= 101 && kind <= 104 ? PlayerKindTBL::GetData(kind - 100) : nullptr;
    icon->SetColor(row ? engine::Color{row->color.r, row->color.g, row->color.b, row->color.a}
                       : engine::Color::white());
}

void ShopSubItemInfoUI::SubItemIconUI::SetActive(bool bActive) { UIUtil::SetActive(root.get(), bActive); }

void ShopSubItemInfoUI::Init() { UIUtil::SetText(label_SubItemListDesc.get(), 922024); }

void ShopSubItemInfoUI::Apply(const RulePackageData* rpData) {
    int gold = 0, cash = 0;
    std::vector<PackageItemData> items;
    if (rpData)
        for (const PackageItemData& entry : rpData->lstItems) {
            const ItemUnit unit(entry.itemID, entry.itemCount);
            if (!unit.isValid()) continue;
            switch (unit.GetItemType()) {
                case ItemEffectType::Gold:
                    gold = entry.itemCount;
                    break;
                case ItemEffectType::Dia:
                    cash = entry.itemCount;
                    break;
                default:
                    items.push_back(entry);
            }
        }
    SetGold(gold);
    SetCash(cash);
    SetSubItems(items);
}

void ShopSubItemInfoUI::SetGold(int costValue) {
    UIUtil::SetText(label_GoldValue.get(), Manage::Utility::GetNumberString(costValue));
}

void ShopSubItemInfoUI::SetCash(int costValue) {
    UIUtil::SetText(label_CashValue.get(), Manage::Utility::GetNumberString(costValue));
}

void ShopSubItemInfoUI::SetSubItems(const std::vector<PackageItemData>& lstData) {
    for (SubItemIconUI& line : subItems) line.SetActive(false);
    for (std::size_t i = 0; i < lstData.size() && i < subItems.size(); ++i) subItems[i].Apply(lstData[i]);
}

void ShopSubItemInfoUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_GoldValue", label_GoldValue);
    v.Ref("label_CashValue", label_CashValue);
    v.Ref("label_SubItemListDesc", label_SubItemListDesc);
    v.List("subItems", subItems, [](engine::FieldVisitor& f, SubItemIconUI& line) {
        f.Ref("root", line.root);
        f.Ref("label_ItemName", line.label_ItemName);
        f.Ref("label_ItemCount", line.label_ItemCount);
        f.Ref("sprite_ItemIcon", line.sprite_ItemIcon);
    });
}
