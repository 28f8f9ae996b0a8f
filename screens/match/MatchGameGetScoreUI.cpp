/*
 * Fills the scoring banner from the teams and the scoreboard each time it is shown. Init gives
 * each user block its side, which SetTeam reads back to choose the score and its colour, so Init
 * comes before Apply.
 */
#include "screens/match/MatchGameGetScoreUI.h"

#include "engine/FieldVisitor.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InningType.h"
#include "ui/MatchView.h"

void MatchGameGetScoreUI::Fields(engine::FieldVisitor& v) {
    v.Record("uiAway", [&](engine::FieldVisitor& n) { uiAway.Fields(n); });
    v.Record("uiHome", [&](engine::FieldVisitor& n) { uiHome.Fields(n); });
}

void MatchGameGetScoreUI::Init() {
    uiAway.Init(FieldType::Away);
    uiHome.Init(FieldType::Home);
}

void MatchGameGetScoreUI::OnEnter(GameStateType state) {
    SetActive(state);
    if (isActive()) Apply();
}

void MatchGameGetScoreUI::Apply() {
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    const GameScoreboard* scoreboard = info ? info->gameScore.get() : nullptr;
    SetAwayTeam(MatchUserInfoUI::TeamOf(*this, FieldType::Away), scoreboard);
    SetHomeTeam(MatchUserInfoUI::TeamOf(*this, FieldType::Home), scoreboard);
}

void MatchGameGetScoreUI::SetTeam(MatchUserInfoUI& ui, const Net::LeagueMessages::MatchTeam& team,
                                  const GameScoreboard* scoreboard) {
    // A side without team data keeps what it showed; a missing scoreboard still lets the user be
    // shown, without a new score.
    if (!MatchUserInfoUI::HasTeam(team)) return;
    ui.SetUser(team);
    ui.SetMine(MatchUserInfoUI::IsMine(team));
    if (!scoreboard) return;
    const bool home = ui.fieldType == FieldType::Home;
    // The home side bats in the bottom half. In the top half home gives true == false, so home
    // gets 2, and away gives false == false, so away gets 203.
    const bool batting = home == (scoreboard->inningType == InningType::Bottom);
    ui.SetScore(home ? scoreboard->homeScore() : scoreboard->awayScore(), batting ? 203 : 2);
}
