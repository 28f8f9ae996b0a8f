/*
 * Writes the current match state into plain text fields. OnEnter sets the visibility and, if the
 * board is shown, calls Apply, which writes the runs and then calls Refresh for the inning,
 * counts, outs and pitches. Refresh can also be called alone when the runs have not changed.
 * OnUpdate does nothing, so the texts change only through these calls.
 */
#include "screens/match/GameBoardUI.h"

#include <fmt/core.h>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "match/characters/Player.h"
#include "match/characters/Team.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InningType.h"
#include "screens/match/MatchGameScoreBoardUI.h"
#include "ui/MatchView.h"
#include "ui/UIUtil.h"

void GameBoardUI::Fields(engine::FieldVisitor& v) {
    // Each record nests its parts under its own name, which lets both teams use the key txtScore
    // without a clash.
    v.Record("info_HomeTeam", [&](engine::FieldVisitor& n) { n.Ref("txtScore", info_HomeTeam.txtScore); });
    v.Record("info_AwayTeam", [&](engine::FieldVisitor& n) { n.Ref("txtScore", info_AwayTeam.txtScore); });
    v.Record("info_inning", [&](engine::FieldVisitor& n) {
        n.Ref("goTopInning", info_inning.goTopInning);
        n.Ref("goBotInning", info_inning.goBotInning);
        n.Ref("txt_Inning", info_inning.txt_Inning);
        n.Ref("txt_InningTitle", info_inning.txt_InningTitle);
    });
    v.Record("info_ballCount", [&](engine::FieldVisitor& n) {
        n.Ref("txt_ballCount", info_ballCount.txt_ballCount);
        n.Ref("txt_out", info_ballCount.txt_out);
        n.Ref("txt_pitchCount", info_ballCount.txt_pitchCount);
    });
}

const char* GameBoardUI::InningTitle(int inning) {
    switch (inning) {
        case 1:
            return "ST";
        case 2:
            return "ND";
        case 3:
            return "RD";
        default:
            return "TH";
    }
}

void GameBoardUI::SetActive(GameStateType state) {
    // Borrows the score board's own rule, so the condition is kept in one place.
    SetActive(MatchGameScoreBoardUI::IsShown(state, MatchView::InfoOf(*this)));
}

void GameBoardUI::OnEnter(GameStateType state) {
    SetActive(state);
    if (isActive()) Apply();
}

void GameBoardUI::Apply() {
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    if (!info || !info->gameScore) return;
    UIUtil::SetText(info_AwayTeam.txtScore.get(), std::to_string(info->awayScore()));
    UIUtil::SetText(info_HomeTeam.txtScore.get(), std::to_string(info->homeScore()));
    Refresh();
}

void GameBoardUI::Refresh() {
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    // Tested again although Apply has done so, because Refresh is also public. Without a score the
    // old texts stay.
    if (!info || !info->gameScore) return;
    UIUtil::SetText(info_inning.txt_Inning.get(), std::to_string(info->inning()));
    UIUtil::SetText(info_inning.txt_InningTitle.get(), InningTitle(info->inning()));
    // The markers are switched only as a pair; if either is missing, the other keeps its state.
    if (info_inning.goTopInning && info_inning.goBotInning) {
        UIUtil::SetActive(info_inning.goTopInning.get(), info->inningType() == InningType::Top);
        UIUtil::SetActive(info_inning.goBotInning.get(), info->inningType() == InningType::Bottom);
    }
    UIUtil::SetText(info_ballCount.txt_ballCount.get(),
                    fmt::format("{}-{}", info->ballCount, info->strikeCount));
    UIUtil::SetText(info_ballCount.txt_out.get(), std::to_string(info->outCount));
    // Looked up on each refresh, so the count follows whichever side is fielding now. With no side
    // or no pitcher it reads 0.
    const Match::Team* fielding = MatchView::DefenseOf(*this);
    const Match::Player* pitcher = fielding ? fielding->pitcher() : nullptr;
    UIUtil::SetText(info_ballCount.txt_pitchCount.get(), std::to_string(pitcher ? pitcher->pitchCount() : 0));
}

void GameBoardUI::Clear() {
    // Assigning an empty value resets every handle in the group at once, including those later
    // added to the struct.
    info_HomeTeam = {};
    info_AwayTeam = {};
    info_inning = {};
    info_ballCount = {};
    UIBase::Clear();
}
