/*
 * Pages through the leagues one at a time. Open passes the player's league, points and season
 * timer to Apply, which stores them and writes what paging doesn't change: the time left and the
 * points kept at the season's end. ApplyLeagueInfo then fills everything that belongs to the
 * league on show, and it is the only step the arrows repeat. The member leagueID is the page
 * position that both arrows count from, so it must match what is displayed.
 */
#include "screens/content/LeagueBoxUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "model/Utility.h"
#include "net/LeagueInfo.h"
#include "screens/content/LeagueRewardRescUI.h"
#include "tables/LeagueConfigTBL.h"
#include "tables/LeagueTBL.h"
#include "ui/LeagueBadgeUI.h"
#include "ui/MainUIMake.h"
#include "ui/UIBaseMake.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

LeagueBoxUI* LeagueBoxUI::Open(int id, int point, const ExpireTimer& tLeagueTimer) {
    auto* box = MainUI::ActiveUI<LeagueBoxUI>(eUIRootType::Overlay, UI::LeagueBoxUI,
                                              UIResc("League", "LeagueBoxUI"), 910, true, false);
    if (box) box->Apply(id, point, tLeagueTimer);
    return box;
}

void LeagueBoxUI::Awake() {
    RegisterMethod("OnClickNext", [this] { OnClickNext(); });
    RegisterMethod("OnClickPrev", [this] { OnClickPrev(); });
    RegisterMethod("OnClickClose", [this] { Close(); });
}

void LeagueBoxUI::Init() {
    UIBase::Init();
    UIUtil::SetText(lable_Reward.get(), 911033);
    UIUtil::SetText(lable_MatchGoldTitle.get(), 911052);
    UIUtil::SetText(lable_GroundTitle.get(), 911053);
    UIUtil::SetText(lable_SeasonEnd.get(), 911054);
    UIUtil::SetText(lable_Close.get(), 901146);
    // The reward cell is made once and refilled for each league; the check keeps a repeated Init
    // from stacking a second one.
    if (engine::GameObject* root = goReward.get(); root && !uiRewardIcon.get())
        uiRewardIcon = UIBase::MakeUI<LeagueRewardRescUI>(
            root->transform(), UIResc("Common", "IconResc", "LeagueRewardRescUI"), true);
}

void LeagueBoxUI::Apply(int id, int point, const ExpireTimer& timer) {
    myPoint = point;
    // myID stays on the player's own league while leagueID moves with the arrows.
    leagueID = myID = id;
    tTimer = timer;
    const int reset = LeagueConfigTBL::GetData(LeagueConfigTBL::LeagueConfigType::DefPointReset);
    UIUtil::SetTextFormat(lable_EndTime.get(), 911032, Manage::Utility::ToTime(timer));
    // Worked out from the player's points and the configured reset value, not from the league on
    // show, so it belongs here and not in ApplyLeagueInfo.
    UIUtil::SetText(lable_SeasonEndPoint.get(),
                    Manage::Utility::GetNumberString(LeagueConfigTBL::SeasonEndPoint(point, reset)));
    ApplyLeagueInfo(id);
}

void LeagueBoxUI::ApplyLeagueInfo(int id) {
    const LeagueData* league = LeagueTBL::GetDataID(id);
    // Both checks come before leagueID is changed, so a refused step leaves the position, texts
    // and arrows in agreement. If league 7 is on show and there is no row 8, a step forward
    // returns here and leagueID stays 7.
    if (!league || !Manage::Utility::GetStadiumData(league->groundID)) return;
    leagueID = id;
    UIUtil::SetText(lable_MatchGold.get(), Manage::Utility::GetNumberString(league->winGoldReward));
    UIUtil::SetText(lable_Ground.get(), Manage::Utility::GetStadiumName(league->groundID));
    UIUtil::SetTextFormat(lable_LeaguePoint.get(), 911031, Manage::Utility::GetNumberString(league->minPoint),
                          Manage::Utility::GetNumberString(league->maxPoint));
    UIUtil::SetText(lable_LeagueName.get(), league->nameString);
    if (LeagueRewardRescUI* cell = uiRewardIcon.get())
        cell->Apply(league->seasonReward, 1, false, ToolTipUI::AlignType::UpCenter,
                    ItemResc::RescScale::down_07, true);
    // The badge is chosen by points and not by id, so the league's own upper limit is passed, not
    // the player's points.
    if (Unit::LeagueBadgeUI* badge = UILeagueBadge.get()) badge->Apply(league->maxPoint);
    // Neighbours are looked up at exactly one id below and above, so the ids must run without gaps
    // for paging to reach each league. With ids 1, 2 and 4, league 2 would show no right arrow.
    const LeagueData* prev = LeagueTBL::GetDataID(id - 1);
    const LeagueData* next = LeagueTBL::GetDataID(id + 1);
    // An id of 0 marks a missing neighbour.
    prevLeagueID = prev ? prev->leagueID : 0;
    nextLeagueID = next ? next->leagueID : 0;
    UIUtil::SetActive(btn_Left.get(), prev != nullptr);
    UIUtil::SetActive(btn_Right.get(), next != nullptr);
}

void LeagueBoxUI::Fields(engine::FieldVisitor& v) {
    v.Ref("lable_LeagueName", lable_LeagueName);
    v.Ref("lable_Reward", lable_Reward);
    v.Ref("lable_LeaguePoint", lable_LeaguePoint);
    v.Ref("lable_EndTime", lable_EndTime);
    v.Ref("lable_MatchGoldTitle", lable_MatchGoldTitle);
    v.Ref("lable_MatchGold", lable_MatchGold);
    v.Ref("lable_GroundTitle", lable_GroundTitle);
    v.Ref("lable_Ground", lable_Ground);
    v.Ref("lable_SeasonEnd", lable_SeasonEnd);
    v.Ref("lable_SeasonEndPoint", lable_SeasonEndPoint);
    v.Ref("lable_Close", lable_Close);
    v.Ref("goReward", goReward);
    v.Ref("btn_Left", btn_Left);
    v.Ref("btn_Right", btn_Right);
    v.Ref("UILeagueBadge", UILeagueBadge);
}
