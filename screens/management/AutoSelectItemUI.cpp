/*
 * Shows one candidate of a pick step and reports a tap on it. Apply takes the card together with
 * the table row of the step, because the row decides which stats the bars and labels show;
 * AutoSliderItemUI draws the bars and supplies the stat names. The card is kept in playerBase,
 * which OnSelectCard hands to the callback the pick page sets.
 */
#include "screens/management/AutoSelectItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "screens/management/AutoSliderItemUI.h"
#include "screens/management/LineupSetInfo.h"
#include "tables/AutoLineupsTBL.h"
#include "ui/PlayerSmallCard.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilClone.h"

void AutoSelectItemUI::Awake() {
    RegisterMethod("OnSelectCard", [this] { OnSelectCard(); });
}

void AutoSelectItemUI::Apply(std::shared_ptr<PlayerBase> pb, const AutoLineupsData& row) {
    if (!pb) return;
    SetActive(true);
    playerBase = pb;
    if (auto* card = UIUtil::GetTemplateClone<PlayerSmallCard>(cardRoot.get(),
                                                               UIResc("Common", "PlayerSmallCard"), false)) {
        card->Apply(pb);
        // The item takes the touch.
        card->SetEnableRaycase(false);
    }
    const int stat1 = static_cast<int>(row.stat_1);
    // A row may name no second stat; -1 stands for that. It hides the second bar, and since
    // GetStatString returns an empty text for a negative stat, it also blanks label_Stat2.
    const int stat2 = row.stat_2 ? static_cast<int>(*row.stat_2) : -1;
    if (AutoSliderItemUI* bar = item_Slider1.get())
        bar->Apply(stat1, AutoSliderItemUI::GetStatString(stat1), pb->GetStat(row.stat_1));
    if (AutoSliderItemUI* bar = item_Slider2.get()) {
        bar->SetActive(stat2 >= 0);
        // The value comes from GetCompare, not GetStat, so the bar shows the number used for
        // comparing, which for some stats is not the plain one.
        if (stat2 >= 0)
            bar->Apply(stat2, AutoSliderItemUI::GetStatString(stat2), LineupSetInfo::GetCompare(*pb, stat2));
    }
    UIUtil::SetText(label_Stat1.get(), AutoSliderItemUI::GetStatString(stat1));
    UIUtil::SetText(label_Stat2.get(), AutoSliderItemUI::GetStatString(stat2));
    UIUtil::SetText(label_Name.get(),
                    pb->playerData ? Manage::Utility::GetString(pb->playerData->name_string) : "");
}

void AutoSelectItemUI::OnSelectCard() {
    // A tap before the first Apply has no card to report and does nothing.
    if (onSelectCard && playerBase) onSelectCard(playerBase);
}

void AutoSelectItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("cardRoot", cardRoot);
    v.Ref("label_Name", label_Name);
    v.Ref("label_Stat1", label_Stat1);
    v.Ref("label_Stat2", label_Stat2);
    v.Ref("item_Slider1", item_Slider1);
    v.Ref("item_Slider2", item_Slider2);
}
