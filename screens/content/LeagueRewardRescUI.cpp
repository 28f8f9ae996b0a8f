/*
 * Fills one reward cell in two passes. Apply sets the icon, count text and marks for an item and
 * hides both step marks, so ApplyStep has to come after it to show the lock or the done mark. The
 * box tooltip takes its item from the icon that Apply filled.
 */
#include "screens/content/LeagueRewardRescUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "model/Utility.h"
#include "screens/shop/items/ItemRescUI.h"
#include "screens/shop/store/ShopPackageDetailViewBoxUI.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

void LeagueRewardRescUI::Awake() {
    RegisterMethod("OnClickItem", [this] { OnClickItem(); });
    RegisterMethod("OnClickItemInfo", [this] { OnClickItemInfo(); });
}

ItemRescUI* LeagueRewardRescUI::Apply(int id, int cnt, bool bActive, ToolTipUI::AlignType a,
                                      ItemResc::RescScale scale, bool w) {
    UIUtil::SetActive(goLock.get(), false);
    UIUtil::SetActive(goComplete.get(), false);
    ItemRescUI* icon = rescItem.get();
    if (icon) icon->Apply(id, scale);
    // The icon must have its item by now, as its type decides the info mark; without an icon the
    // mark is hidden.
    UIUtil::SetActive(goInfo.get(), icon && icon->GetItemRescType() == ItemEffectType::Box);
    UIUtil::SetActive(goActiveBG.get(), bActive);
    UIUtil::SetTextFormat(txt_Cnt.get(), 810080, Manage::Utility::GetNumberString(cnt));
    tooltipAlign = a;
    isWorld = w;
    return icon;
}

void LeagueRewardRescUI::OnClickItemInfo() {
    const ItemRescUI* icon = rescItem.get();
    if (!icon || !icon->GetItemData()) return;
    // The tooltip is kept in its handle, but its contents are filled again on each click, so it
    // follows the item shown now.
    if (!uiToolTip)
        uiToolTip = ToolTipUI::Init(goTooltipRoot.get(), UIResc("Shop", "ShopPackageDetailViewBoxUI"),
                                    tooltipAlign, isWorld, 23.0f);
    ToolTipUI* tip = uiToolTip.get();
    if (!tip) return;
    if (auto* view = tip->gameObject()->GetComponentInChildren<ShopPackageDetailViewBoxUI>(true))
        view->Apply(icon->GetItemData());
    tip->Active();
}

void LeagueRewardRescUI::ApplyStep(int selectStep) {
    // With currentStep 2, selectStep 3 shows the lock, 1 shows the done mark, and 2 hides both and
    // leaves the collectable mark as Apply set it.
    UIUtil::SetActive(goLock.get(), currentStep < selectStep);
    UIUtil::SetActive(goComplete.get(), selectStep < currentStep);
    if (selectStep != currentStep) UIUtil::SetActive(goActiveBG.get(), false);
}

void LeagueRewardRescUI::ApplyGague() { UIUtil::SetActive(goCntBG.get(), false); }

void LeagueRewardRescUI::Fields(engine::FieldVisitor& v) {
    v.Ref("rescItem", rescItem);
    v.Ref("goBackBG", goBackBG);
    v.Ref("goCntBG", goCntBG);
    v.Ref("goActiveBG", goActiveBG);
    v.Ref("goInfo", goInfo);
    v.Ref("goTooltipRoot", goTooltipRoot);
    v.Ref("goLock", goLock);
    v.Ref("goComplete", goComplete);
    v.Ref("txt_Cnt", txt_Cnt);
}
