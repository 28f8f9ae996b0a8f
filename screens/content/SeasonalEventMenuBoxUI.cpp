/*
 * Fills the reward menu with one row per step and relays the rows' clicks and the unlock button to
 * whoever opened it. Init writes the texts that do not depend on the event, and Apply does the
 * rest: it stores the event's ids, switches the unlock button and rebuilds the rows. Rows get
 * their data from the event's reward list, and their clicks travel from the row's callback to the
 * menu's onTakeReward.
 */
#include "screens/content/SeasonalEventMenuBoxUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "screens/content/EventSeasonalInfo.h"
#include "screens/content/SeasonalEventMenuRewardItemUI.h"
#include "ui/MainUIMake.h"
#include "ui/UIBaseMake.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

SeasonalEventMenuBoxUI* Existing() { return MainUI::GetUI<SeasonalEventMenuBoxUI>(UI::SeasonEventMenuBoxUI); }

}  // namespace

SeasonalEventMenuBoxUI* SeasonalEventMenuBoxUI::OpenBox(EventSeasonalInfo* esInfo) {
    auto* box = MainUI::ActiveUI<SeasonalEventMenuBoxUI>(eUIRootType::Overlay, UI::SeasonEventMenuBoxUI,
                                                         UIResc("SeasonalEvent", "SeasonalEventMenuBoxUI"),
                                                         911, true, false);
    if (box) box->Apply(esInfo);
    return box;
}

SeasonalEventMenuBoxUI* SeasonalEventMenuBoxUI::OpenBox(EventInfo* info) {
    // A null event or one of another kind casts to null, and the menu opens without new rows.
    return OpenBox(dynamic_cast<EventSeasonalInfo*>(info));
}

void SeasonalEventMenuBoxUI::CloseBox() {
    if (SeasonalEventMenuBoxUI* box = Existing()) box->SetActive(false);
}

void SeasonalEventMenuBoxUI::Refresh(bool bActive) {
    SeasonalEventMenuBoxUI* box = Existing();
    if (!box) return;
    box->SetActive(bActive);
    // Looks the event up by its stored id, so the rows are rebuilt from the record held now and
    // not from the one seen at opening.
    box->Apply(box->setInfo.esInfo());
}

void SeasonalEventMenuBoxUI::Awake() {
    RegisterMethod("OnClickSpecialBuy", [this] { OnClickSpecialBuy(); });
    RegisterMethod("OnClose", [this] { SetActive(false); });
}

void SeasonalEventMenuBoxUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_boxTitle.get(), 951022);
    UIUtil::SetText(label_NorDesc.get(), 951018);
    UIUtil::SetText(label_SpcDesc.get(), 951019);
    UIUtil::SetText(uiTitleGroup.label_Title.get(), 951014);
    UIUtil::SetText(uiTitleGroup.label_Desc.get(), 951015);
    UIUtil::SetText(uiTitleGroup.label_BuyComplete.get(), 951016);
}

void SeasonalEventMenuBoxUI::Apply(EventSeasonalInfo* esInfo) {
    setInfo.SetData(esInfo);
    const bool unlocked = esInfo && esInfo->isSpecialBuy();
    UIUtil::SetTextFormat(uiTitleGroup.label_SpecialBuy.get(), 951017, "$9,900");
    // The unlock button and the bought mark exclude each other. With no event, unlocked is false
    // and the button shows.
    UIUtil::SetActive(uiTitleGroup.button_SpecialBuy.get(), !unlocked);
    UIUtil::SetActive(uiTitleGroup.sprite_BuyComplete.get(), unlocked);
    // Returning here, before the rows are cleared, leaves the rows of the last event in place.
    if (!esInfo || !esInfo->rewardListData) return;
    // Rows are rebuilt from nothing each time. A handle whose row is already gone yields null and
    // is skipped, and the list is emptied so it holds only the new rows.
    for (auto& row : lstItem)
        if (SeasonalEventMenuRewardItemUI* r = row.get()) engine::GameObject::Destroy(r->gameObject());
    lstItem.clear();
    engine::GameObject* root = rootContents.get();
    if (!root) return;
    for (const SeasonalRewardData& data : esInfo->rewardListData->lstData) {
        auto* row = UIBase::MakeUI<SeasonalEventMenuRewardItemUI>(
            root->transform(), UIResc("SeasonalEvent", "SeasonalEventMenuRewardItemUI"), true);
        // A row that could not be made is left out and the following steps still get theirs.
        if (!row) continue;
        row->Apply(setInfo, data);
        // The callback is read when the row is clicked. This matters because OpenBox runs Apply
        // before its caller has had a chance to set onTakeReward.
        row->onTakeReward = [this](const SeasonalRewardData& r, bool special) {
            if (onTakeReward) onTakeReward(r, special);
        };
        lstItem.emplace_back(row);
    }
    // Done once after the loop, so the layout is computed with all the new rows in it.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root->GetComponent<engine::RectTransform>());
}

void SeasonalEventMenuBoxUI::OnClickSpecialBuy() {
    // An empty std::function throws when called, so the click does nothing until an opener has set
    // the callback.
    if (onBuySpecial) onBuySpecial();
}

void SeasonalEventMenuBoxUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_boxTitle", label_boxTitle);
    v.Ref("label_NorDesc", label_NorDesc);
    v.Ref("label_SpcDesc", label_SpcDesc);
    v.Ref("rootContents", rootContents);
    v.Record("uiTitleGroup", [&](engine::FieldVisitor& t) {
        t.Ref("label_Title", uiTitleGroup.label_Title);
        t.Ref("label_Desc", uiTitleGroup.label_Desc);
        t.Ref("label_SpecialBuy", uiTitleGroup.label_SpecialBuy);
        t.Ref("label_BuyComplete", uiTitleGroup.label_BuyComplete);
        t.Ref("button_SpecialBuy", uiTitleGroup.button_SpecialBuy);
        t.Ref("sprite_BuyComplete", uiTitleGroup.sprite_BuyComplete);
    });
}
