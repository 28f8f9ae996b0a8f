/*
 * Previews a single reward item in an overlay box. Open activates the box and passes the item to
 * Apply, which fills the cell, the name and the count. Closing only deactivates the box.
 */
#include "screens/content/LeagueGaugeRewardUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "model/Utility.h"
#include "screens/content/LeagueRewardRescUI.h"
#include "tables/ItemData.h"
#include "ui/MainUIMake.h"
#include "ui/UIBaseMake.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

LeagueGaugeRewardUI* LeagueGaugeRewardUI::Open(const ItemData& item) {
    auto* box =
        MainUI::ActiveUI<LeagueGaugeRewardUI>(eUIRootType::Overlay, UI::LeagueGaugeRewardUI,
                                              UIResc("League", "LeagueGaugeRewardUI"), 910, true, false);
    if (box) box->Apply(item);
    return box;
}

void LeagueGaugeRewardUI::Awake() {
    RegisterMethod("OnClickClose", [this] { OnClickClose(); });
}

void LeagueGaugeRewardUI::Apply(const ItemData& item) {
    // The cell is made on the first Apply that finds goReward and is reused afterwards, so opening
    // the box for another item refills it instead of adding one.
    if (engine::GameObject* root = goReward.get(); root && !uiRewardIcon.get())
        uiRewardIcon = UIBase::MakeUI<LeagueRewardRescUI>(
            root->transform(), UIResc("Common", "IconResc", "LeagueRewardRescUI"), true);
    if (LeagueRewardRescUI* cell = uiRewardIcon.get()) {
        // Apply reads itemCount but doesn't set it; it is 1 unless changed beforehand, and the
        // count text below uses the same value, so cell and text agree.
        cell->Apply(item.TID, itemCount, false, ToolTipUI::AlignType::UpCenter, ItemResc::RescScale::down_07,
                    true);
        cell->ApplyGague();
    }
    UIUtil::SetText(label_Reward.get(), 911018);
    UIUtil::SetText(label_ItemName.get(), item.nameStringTID);
    UIUtil::SetTextFormat(lable_ItemCount.get(), 810080, itemCount);
}

// uiRewardIcon is absent because Apply makes it at run time.
void LeagueGaugeRewardUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Reward", label_Reward);
    v.Ref("label_ItemName", label_ItemName);
    v.Ref("lable_ItemCount", lable_ItemCount);
    v.Ref("goReward", goReward);
}
