/*
 * Fills a quest's reward icon and opens a tooltip with the contents of a box reward. The row calls
 * Apply and sets onClick afterwards; the tooltip is made only when the info mark is first clicked.
 */
#include "screens/content/QuestRescUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "model/Utility.h"
#include "screens/shop/items/ItemRescUI.h"
#include "screens/shop/store/ShopPackageDetailViewBoxUI.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

void QuestRescUI::Awake() {
    RegisterMethod("OnClickItem", [this] { OnClickItem(); });
    RegisterMethod("OnClickItemInfo", [this] { OnClickItemInfo(); });
}

ItemRescUI* QuestRescUI::Apply(int id, int cnt, bool bActive) {
    ItemRescUI* icon = rescItem.get();
    if (icon) icon->Apply(id, ItemResc::RescScale::down_06);
    UIUtil::SetActive(sprite_Active.get(), bActive);
    // The info mark appears only for box items. The type is read from the icon, so the icon has to
    // be applied first.
    UIUtil::SetActive(goInfo.get(), icon && icon->GetItemRescType() == ItemEffectType::Box);
    UIUtil::SetTextFormat(txt_Cnt.get(), 810080, Manage::Utility::GetNumberString(cnt));
    return icon;
}

void QuestRescUI::OnClickItemInfo() {
    ItemRescUI* icon = rescItem.get();
    if (!icon || !icon->GetItemData()) return;
    if (!uiToolTip.get()) {
        ToolTipUI* tip = ToolTipUI::Init(goTooltipRoot.get(), UIResc("Shop/ShopPackageDetailViewBoxUI"),
                                         tooltipAlign, true, 23);
        // The handle stays empty when creation fails, so the next click tries again.
        if (!tip) return;
        // The search includes inactive children, since the detail panel may be hidden at this
        // point.
        if (auto* detail = tip->gameObject()->GetComponentInChildren<ShopPackageDetailViewBoxUI>(true))
            detail->Apply(icon->GetItemData());
        uiToolTip = tip;
    }
    uiToolTip->Active();
}

void QuestRescUI::Fields(engine::FieldVisitor& v) {
    v.Ref("rescItem", rescItem);
    v.Ref("goBG", goBG);
    v.Ref("goCount", goCount);
    v.Ref("goInfo", goInfo);
    v.Ref("goTooltipRoot", goTooltipRoot);
    v.Ref("sprite_Active", sprite_Active);
    v.Ref("txt_Cnt", txt_Cnt);
}
