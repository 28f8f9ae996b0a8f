/*
 * Fills both sides of the intro whenever a state is entered that shows the panel. Init hands each
 * side its field type; OnEnter sets the visibility first and lets Apply read the two teams only if
 * the panel ended up active.
 */
#include "screens/match/MatchGameStartUI.h"

#include "engine/FieldVisitor.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"

void MatchGameStartUI::Fields(engine::FieldVisitor& v) {
    v.Record("uiAway", [&](engine::FieldVisitor& n) { uiAway.Fields(n); });
    v.Record("uiHome", [&](engine::FieldVisitor& n) { uiHome.Fields(n); });
}

void MatchGameStartUI::Init() {
    uiAway.Init(FieldType::Away);
    uiHome.Init(FieldType::Home);
}

void MatchGameStartUI::OnEnter(GameStateType state) {
    SetActive(state);
    if (isActive()) Apply();
}

void MatchGameStartUI::Apply() {
    SetAwayTeam(MatchUserInfoUI::TeamOf(*this, FieldType::Away));
    SetHomeTeam(MatchUserInfoUI::TeamOf(*this, FieldType::Home));
}

void MatchGameStartUI::SetTeam(MatchUserInfoUI& ui, const Net::LeagueMessages::MatchTeam& team) {
    // A side without a team keeps what its view held before, since nothing below runs.
    if (!MatchUserInfoUI::HasTeam(team)) return;
    ui.SetUser(team);
    UIUtil::SetText(ui.label_GradePoint.get(), Manage::Utility::GetNumberString(team.leaguePoint));
    UIUtil::SetActive(ui.sprite_MyTeamIcon.get(), MatchUserInfoUI::IsMine(team));
}
