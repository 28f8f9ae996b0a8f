/*
 * Shows three seasons of one account through the same routine, then the time left in the running
 * one. Init writes the fixed titles once, and Apply writes only what depends on the record. A
 * negative point value means no season throughout, while 0 is a real score.
 */
#include "screens/shop/account/GameInfoLeagueUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/AccountInfo.h"
#include "model/Utility.h"
#include "tables/LeagueTBL.h"
#include "ui/UIUtil.h"

// Visited inside a named record for each season, so the same field names can repeat under current,
// prev and best.
void GameInfoLeagueUI::Season::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.Ref("label_League", label_League);
    v.Ref("label_Point", label_Point);
    v.Ref("label_PointTitle", label_PointTitle);
    v.Ref("label_NonLeague", label_NonLeague);
    v.Ref("group", group);
    v.Record("badge", [this](engine::FieldVisitor& f) { badge.Fields(f); });
}

void GameInfoLeagueUI::Init() {
    UIBase::Init();
    UIUtil::SetText(current.label_Title.get(), 907021);
    UIUtil::SetText(prev.label_Title.get(), 907022);
    UIUtil::SetText(best.label_Title.get(), 907023);
    for (Season* season : {&current, &prev, &best}) UIUtil::SetText(season->label_NonLeague.get(), 907053);
    UIUtil::SetText(current.label_PointTitle.get(), 907063);
    UIUtil::SetText(prev.label_PointTitle.get(), 907057);
    UIUtil::SetText(best.label_PointTitle.get(), 907057);
    UIUtil::SetText(label_Tip.get(), 907027);
    UIUtil::SetText(label_League.get(), 907036);
}

void GameInfoLeagueUI::SetSeason(Season& season, int points) {
    // With 0 points the group is shown and reads 0; with -1 the group is hidden and the no-league
    // line takes its place.
    const bool has = points >= 0;
    UIUtil::SetActive(season.group.get(), has);
    UIUtil::SetActive(season.label_NonLeague.get(), !has);
    UIUtil::SetText(season.label_Point.get(), Manage::Utility::GetNumberString(std::max(points, 0)));
    // The table is not asked for a negative value. Without a row the league name falls back to
    // text 907026.
    const LeagueData* league = has ? LeagueTBL::GetData(points) : nullptr;
    if (league) {
        UIUtil::SetText(season.label_League.get(), league->nameString);
        season.badge.Apply(league);
    } else
        UIUtil::SetText(season.label_League.get(), 907026);
}

void GameInfoLeagueUI::Apply(const AccountInfo& info) {
    SetSeason(current, info.currentSeasonPoint);
    SetSeason(prev, info.prevSeasonPoint);
    SetSeason(best, info.bestSeasonPoint);
    // The value is a span in seconds, split into whole days and the hours left over. 200000 gives
    // 2 days, and the remaining 27200 seconds give 7 hours; the rest is dropped.
    const int days = info.leagueEndTime / 86400;
    const int hours = info.leagueEndTime % 86400 / 3600;
    UIUtil::SetText(label_EndTime.get(), Manage::Utility::GetStringFormat(907038, days, hours));
    // The end time only makes sense while the account has a current season.
    UIUtil::SetActive(label_EndTime.get(), info.currentSeasonPoint >= 0);
}

void GameInfoLeagueUI::Fields(engine::FieldVisitor& v) {
    v.Record("current", [&](engine::FieldVisitor& f) { current.Fields(f); });
    v.Record("prev", [&](engine::FieldVisitor& f) { prev.Fields(f); });
    v.Record("best", [&](engine::FieldVisitor& f) { best.Fields(f); });
    v.Ref("label_EndTime", label_EndTime);
    v.Ref("label_Tip", label_Tip);
    v.Ref("label_League", label_League);
}
