/*
 * Fills the result page from the lineup that the pick page stored in LineupSetInfo. Apply sets the
 * texts, hides the rows and then hands one accepted card to each row in list order.
 */
#include "screens/management/AutoPositionGroupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/tween/TweenAnimation.h"
#include "model/Utility.h"
#include "screens/management/AutoPositionItemUI.h"
#include "screens/management/GuideText.h"
#include "screens/management/LineupSetInfo.h"
#include "ui/UIUtil.h"

void AutoPositionGroupUI::Awake() {
    RegisterMethod("OnNext", [this] { OnNext(); });
}

void AutoPositionGroupUI::Apply(LineupSetInfo* setInfo) {
    UIUtil::SetText(label_Title.get(), 901177);
    GuideText::Type(tween_Text.get(), label_Text.get(), Manage::Utility::GetString(901178));
    // Rows are hidden up front because an item shows itself when it gets a card; rows left over,
    // or a null setInfo, therefore show nothing from an earlier run.
    for (const engine::Handle<AutoPositionItemUI>& item : items)
        if (AutoPositionItemUI* ui = item.get()) ui->SetActive(false);
    if (!setInfo) return;
    std::size_t next = 0;
    for (const std::shared_ptr<PlayerBase>& card : setInfo->lstAutoLineup) {
        if (next >= items.size()) break;
        // A skipped card does not use up a row: with cards A, B and C where B is no starting
        // batter, A goes to items[0] and C to items[1].
        if (!card || !LineupSetInfo::FindStartBatter(*card)) continue;
        if (AutoPositionItemUI* ui = items[next].get()) ui->Apply(card);
        ++next;
    }
}

void AutoPositionGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.Ref("label_Text", label_Text);
    v.Ref("tween_Text", tween_Text);
    v.List("items", items,
           [](engine::FieldVisitor& f, engine::Handle<AutoPositionItemUI>& ui) { f.Ref("object", ui); });
}
