/*
 * Shows the league that a number of points belongs to. Open activates the panel and hands the
 * league information to Apply, which finds the league's row by points and fills the texts, the
 * reward cell and the badge from it. Init writes the texts that don't depend on the league and
 * makes the reward cell that Apply later fills. Closing only deactivates the panel.
 */
#include "screens/content/LeagueAdvencedUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "model/Utility.h"
#include "net/LeagueInfo.h"
#include "screens/content/LeagueRewardRescUI.h"
#include "tables/LeagueTBL.h"
#include "ui/LeagueBadgeUI.h"
#include "ui/MainUIMake.h"
#include "ui/UIBaseMake.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

LeagueAdvencedUI* LeagueAdvencedUI::Open(const Net::LeagueMessages::LeagueInfo& info) {
    auto* panel = MainUI::ActiveUI<LeagueAdvencedUI>(eUIRootType::Overlay, UI::LeagueAdvencedUI,
                                                     UIResc("League", "LeagueAdvencedUI"), 910, true, false);
    if (panel) panel->Apply(info);
    return panel;
}

void LeagueAdvencedUI::Awake() {
    RegisterMethod("OnClickClose", [this] { OnClickClose(); });
}

void LeagueAdvencedUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Reward.get(), 911029);
    UIUtil::SetText(label_Touch.get(), 911005);
    // The check on uiRewardIcon keeps a second Init from adding another cell under goReward.
    // Without goReward no cell is made, which is why Apply tests for one.
    if (engine::GameObject* root = goReward.get(); root && !uiRewardIcon.get())
        uiRewardIcon = UIBase::MakeUI<LeagueRewardRescUI>(
            root->transform(), UIResc("Common", "IconResc", "LeagueRewardRescUI"), true);
}

void LeagueAdvencedUI::Apply(const Net::LeagueMessages::LeagueInfo& info) {
    // The row is looked up before anything is written, so the panel never mixes new points with an
    // old league name.
    const LeagueData* league = LeagueTBL::GetData(info.leaugePoint);
    if (!league) return;
    UIUtil::SetTextFormat(lable_LeaguePoint.get(), 911007,
                          Manage::Utility::GetNumberString(info.leaugePoint));
    UIUtil::SetTextFormat(label_EnterLeague.get(), 911030, Manage::Utility::GetString(league->nameString));
    UIUtil::SetText(lable_LeagueName.get(), league->nameString);
    if (LeagueRewardRescUI* cell = uiRewardIcon.get())
        cell->Apply(league->seasonReward, 1, false, ToolTipUI::AlignType::UpCenter,
                    ItemResc::RescScale::down_07, true);
    if (Unit::LeagueBadgeUI* badge = LeagueBadgeUI.get()) badge->Apply(info.leaugePoint);
}

// uiRewardIcon is not listed, because Init creates it at run time instead of taking it from the
// authored fields.
void LeagueAdvencedUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_EnterLeague", label_EnterLeague);
    v.Ref("label_Reward", label_Reward);
    v.Ref("label_Touch", label_Touch);
    v.Ref("lable_LeaguePoint", lable_LeaguePoint);
    v.Ref("lable_LeagueName", lable_LeagueName);
    v.Ref("goReward", goReward);
    v.Ref("LeagueBadgeUI", LeagueBadgeUI);
}
