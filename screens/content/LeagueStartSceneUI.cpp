/*
 * Fills the season start panel in two steps: Init sets the fixed texts, Apply the values taken
 * from the league information. A touch depends on bGone: until the guide has gone it goes to
 * OnClickBossOut, afterwards it runs onEnd if one is set.
 */
#include "screens/content/LeagueStartSceneUI.h"

#include "engine/FieldVisitor.h"
#include "model/Utility.h"
#include "net/LeagueInfo.h"
#include "tables/LeagueTBL.h"
#include "ui/LeagueBadgeUI.h"
#include "ui/UIUtil.h"

void LeagueStartSceneUI::Init() {
    LeagueGuidePanelUI::Init();
    UIUtil::SetText(label_Title.get(), 911001);
    UIUtil::SetText(label_StartLeague.get(), 911002);
    UIUtil::SetText(label_Touch.get(), 911005);
    UIUtil::SetText(label_Starting.get(), 911022);
    UIUtil::SetText(label_SeasonEnd.get(), 911023);
}

void LeagueStartSceneUI::Apply(const Net::LeagueMessages::LeagueInfo& info) {
    UIUtil::SetText(label_Point.get(), Manage::Utility::GetNumberString(info.leaugePoint));
    if (const LeagueData* league = LeagueTBL::GetData(info.leaugePoint))
        UIUtil::SetText(label_LeageuName.get(), league->nameString);
    if (Unit::LeagueBadgeUI* badge = uiBadge.get()) badge->Apply(info.leaugePoint);
    UIUtil::SetText(label_SeasonEndTime.get(), Manage::Utility::ToTime(info.tLeagueTimer));
}

void LeagueStartSceneUI::OnClickPanel() {
    if (!bGone) return OnClickBossOut();
    if (!onEnd) return;
    // Moved out and cleared before the call, so a second touch finds nothing to run. The callback
    // can change the sub-scene, whose Exit removes this panel, so no member may be used after
    // end().
    auto end = std::move(onEnd);
    onEnd = nullptr;
    end();
}

void LeagueStartSceneUI::Fields(engine::FieldVisitor& v) {
    LeagueGuidePanelUI::Fields(v);
    v.Ref("label_Title", label_Title);
    v.Ref("label_StartLeague", label_StartLeague);
    v.Ref("label_LeageuName", label_LeageuName);
    v.Ref("label_Point", label_Point);
    v.Ref("label_Touch", label_Touch);
    v.Ref("label_Starting", label_Starting);
    v.Ref("label_SeasonEnd", label_SeasonEnd);
    v.Ref("label_SeasonEndTime", label_SeasonEndTime);
    v.Ref("uiBadge", uiBadge);
}
