/*
 * Steps through the season end by touches, using two flags that are only ever raised as it
 * advances. OnBossOut raises bReward, which lets a touch run onEnd, and Reward raises bNext, which
 * lets a touch run onNext. Apply fills the league's texts, badge and reward independently of those
 * steps.
 */
#include "screens/content/LeagueEndSceneUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "model/Utility.h"
#include "net/LeagueInfo.h"
#include "screens/content/LeagueRewardRescUI.h"
#include "tables/LeagueTBL.h"
#include "ui/LeagueBadgeUI.h"
#include "ui/UIBaseMake.h"
#include "ui/UIUtil.h"

namespace {

// The action is moved out and cleared before it runs, so a touch during the call can't start it
// twice, and the call may set a new action without destroying the one running.
void RunOnce(std::function<void()>& action) {
    if (!action) return;
    auto run = std::move(action);
    action = nullptr;
    run();
}

}  // namespace

void LeagueEndSceneUI::Init() {
    LeagueGuidePanelUI::Init();
    bNext = false;
    UIUtil::SetText(label_Title.get(), 911028);
    UIUtil::SetText(label_Result.get(), 911024);
    UIUtil::SetText(label_Reward.get(), 911004);
    UIUtil::SetText(label_Touch.get(), 911005);
    if (engine::GameObject* root = goReward.get(); root && !uiRewardIcon.get())
        uiRewardIcon = UIBase::MakeUI<LeagueRewardRescUI>(
            root->transform(), UIResc("Common", "IconResc", "LeagueRewardRescUI"), true);
}

void LeagueEndSceneUI::Apply(const Net::LeagueMessages::LeagueInfo& info) {
    // Points and badge don't need the league row, so they are shown even when the lookup below
    // finds none.
    UIUtil::SetText(label_Point.get(), Manage::Utility::GetNumberString(info.leaugePoint));
    if (Unit::LeagueBadgeUI* badge = uiBadge.get()) badge->Apply(info.leaugePoint);
    const LeagueData* league = LeagueTBL::GetData(info.leaugePoint);
    if (!league) return;
    UIUtil::SetText(label_LeageuName.get(), league->nameString);
    if (LeagueRewardRescUI* cell = uiRewardIcon.get())
        cell->Apply(league->seasonReward, 1, false, ToolTipUI::AlignType::UpCenter,
                    ItemResc::RescScale::down_07, true);
}

void LeagueEndSceneUI::OnBossOut() {
    LeagueGuidePanelUI::OnBossOut();
    bReward = true;
}

void LeagueEndSceneUI::OnClickPanel() {
    // bReward is still true once bNext is set, so bNext must be tested first; otherwise the touch
    // after the reward would reach the emptied onEnd and the panel would never move on.
    if (bNext) return RunOnce(onNext);
    if (bReward) return RunOnce(onEnd);
    OnClickBossOut();
}

void LeagueEndSceneUI::Fields(engine::FieldVisitor& v) {
    // The base class lists its own references here; without this call the guide's would be left
    // out.
    LeagueGuidePanelUI::Fields(v);
    v.Ref("label_Title", label_Title);
    v.Ref("label_Result", label_Result);
    v.Ref("label_LeageuName", label_LeageuName);
    v.Ref("label_Point", label_Point);
    v.Ref("label_Reward", label_Reward);
    v.Ref("label_Touch", label_Touch);
    v.Ref("goReward", goReward);
    v.Ref("uiBadge", uiBadge);
}
