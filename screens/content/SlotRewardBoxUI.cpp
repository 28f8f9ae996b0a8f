/*
 * Shows a stack reward's package and passes on a press of its take button. Open activates the
 * overlay, and Apply looks the item up, then fills the contents, texts, icon and button state from
 * it. The box does not grant the reward itself: taking is left to the onClickTake callback.
 */
#include "screens/content/SlotRewardBoxUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "screens/shop/items/ItemRescUI.h"
#include "tables/ItemTBL.h"
#include "tables/RulePackageTBL.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"

// Does not touch onClickTake, so the handler is set on the box itself, apart from this call. May
// return null when the box could not be activated.
SlotRewardBoxUI* SlotRewardBoxUI::Open(int itemID, bool isDisabled) {
    auto* box = MainUI::ActiveUI<SlotRewardBoxUI>(eUIRootType::Overlay, UI::SlotRewardBoxUI,
                                                  UIResc("SlotEvent", "SlotRewardBoxUI"), 910, true, false);
    if (box) box->Apply(itemID, isDisabled);
    return box;
}

void SlotRewardBoxUI::Close() {
    if (auto* box = MainUI::GetUI<SlotRewardBoxUI>(UI::SlotRewardBoxUI)) box->SetActive(false);
}

void SlotRewardBoxUI::Awake() {
    RegisterMethod("OnClickTake", [this] {
        // The callback is looked up at press time, so it can be set or replaced after Awake. With
        // none set the press does nothing, and the box is not closed here in either case.
        if (onClickTake) onClickTake();
    });
    RegisterMethod("OnClose", [this] { SetActive(false); });
}

void SlotRewardBoxUI::Init() {
    UIBase::Init();
    uiSubItemInfo.Init();
    UIUtil::SetText(label_BoxTitle.get(), 970020);
    UIUtil::SetText(label_Take.get(), 970010);
}

void SlotRewardBoxUI::Apply(int itemID, bool isDisabled) {
    itemData = ItemTBL::GetData(itemID);
    // An unknown item id stops here, before any label, icon or button is touched.
    if (!itemData) return;
    // For these items itemEffectValue is the id of the rule package whose contents are listed.
    uiSubItemInfo.Apply(RulePackageTBL::GetData(itemData->itemEffectValue));
    UIUtil::SetText(label_PackageName.get(), itemData->nameStringTID);
    UIUtil::SetText(label_PackageDesc.get(), itemData->descStringTID);
    if (ItemRescUI* icon = uiItemResc_PackageIcon.get()) icon->Apply(itemID, ItemResc::RescScale::down_08);
    UIUtil::SetButtonEnabled(btn_Take.get(), !isDisabled);
}

void SlotRewardBoxUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_BoxTitle", label_BoxTitle);
    v.Ref("label_PackageName", label_PackageName);
    v.Ref("label_PackageDesc", label_PackageDesc);
    v.Ref("label_Take", label_Take);
    v.Ref("uiItemResc_PackageIcon", uiItemResc_PackageIcon);
    v.Ref("btn_Take", btn_Take);
    // uiSubItemInfo is a plain member and not a handle to another component, so its fields are
    // visited as a nested record, and Init above has to initialise it by hand.
    v.Record("uiSubItemInfo", [this](engine::FieldVisitor& f) { uiSubItemInfo.Fields(f); });
}
