/*
 * Shows one item of a promotion as an icon and, for item boxes, opens a tooltip with the contents.
 * Apply keeps a copy of the unit, because the tap arrives later through a method registered by
 * name and needs the same item. The tooltip is made on the first tap and reused afterwards, with
 * its contents applied anew each time.
 */
#include "screens/shop/store/ShopPromotionItemIconUI.h"

#include <algorithm>
#include <string>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "model/CardManager.h"
#include "model/PlayerBase.h"
#include "screens/shop/items/ItemRescUI.h"
#include "screens/shop/store/ShopPackageDetailViewBoxUI.h"
#include "ui/PlayerSmallCard.h"
#include "ui/UIUtil.h"

void ShopPromotionItemIconUI::Awake() {
    RegisterMethod("OnPromotionDetail", [this] { OnPromotionDetail(); });
}

void ShopPromotionItemIconUI::Apply(const ItemUnit& unit) {
    itemUnit = unit;
    // A reused icon may have been marked as expired, which would block its detail tap.
    isExpire = false;
    SetItemIcon(unit);
    UIUtil::SetActive(sprite_DetailIcon.get(), IsActiveDetailIcon(unit));
}

void ShopPromotionItemIconUI::SetItemIcon(const ItemUnit& unit) {
    ItemRescUI* resc = uiItemResc.get();
    if (!resc) return;
    resc->Apply(unit.itemID, ItemResc::RescScale::down_06);
    const ItemData* item = unit.data();
    // Asked for after Apply, which sets the icon up for this item. Kinds other than Card keep the
    // plain icon.
    PlayerSmallCard* widget = resc->GetCardResc();
    if (!item || item->itemEffectType != ItemEffectType::Card || !widget) return;
    // For cards itemEffectValue is the key into CardManager. If no card is found, the icon stays
    // as Apply left it.
    std::shared_ptr<PlayerBase> card = CardManager::Inst().Find(item->itemEffectValue);
    if (!card) return;
    widget->Apply(card);
    widget->SetLevel(card.get());
    widget->SetActiveLevel(true);
    widget->SetActiveLevelUp(true);
    widget->SetActiveMainPlayerIcon(false);
    widget->SetEnableRaycase(false);
}

bool ShopPromotionItemIconUI::IsActiveDetailIcon(const ItemUnit& unit) {
    return unit.GetItemType() == ItemEffectType::Box;
}

void ShopPromotionItemIconUI::OnPromotionDetail() {
    // The kind is tested again because the tap comes in by name, whether or not the detail icon is
    // shown.
    if (isExpire || !IsActiveDetailIcon(itemUnit)) return;
    if (!uiToolTip)
        uiToolTip = ToolTipUI::Init(goToolTipRoot.get(), UIResc("Shop", "ShopPackageDetailViewBoxUI"),
                                    tooltipAlign, false, 23.0f);
    ToolTipUI* tip = uiToolTip.get();
    if (!tip) return;
    // The view is filled before the tooltip is activated, so the previous contents never flash up.
    // The true argument extends the search to inactive children, as the tooltip may still be
    // hidden.
    if (auto* view = tip->gameObject()->GetComponentInChildren<ShopPackageDetailViewBoxUI>(true))
        view->Apply(itemUnit.data());
    tip->Active();
}

void ShopPromotionItemIconUI::Fields(engine::FieldVisitor& v) {
    v.Ref("uiItemResc", uiItemResc);
    v.Ref("sprite_DetailIcon", sprite_DetailIcon);
    v.Ref("goToolTipRoot", goToolTipRoot);
    // The alignment is visited as its name, not its number. The current name goes in first, so a
    // visitor that leaves the string alone changes nothing.
    std::string align(ToolTipUI::AlignTypeNames[static_cast<int>(tooltipAlign)]);
    v.Field("tooltipAlign", align);
    const auto& names = ToolTipUI::AlignTypeNames;
    // The position in the name table is the enum value, so both must keep the same order: the name
    // at index 2 gives value 2. An unknown name or "Max" leaves the alignment unchanged.
    if (auto it = std::find(names.begin(), names.end(), align); it != names.end() && *it != "Max")
        tooltipAlign = static_cast<ToolTipUI::AlignType>(it - names.begin());
}
