/*
 * Drives a two-sided panel from state entry alone: OnEnter leads to Apply, which passes one team
 * per side to the shared static SetTeam, while updates and exits do nothing.
 */
#pragma once
#include "engine/Authored.h"
#include "match/flow/IGameStateUI.h"
#include "screens/match/MatchUserInfoUI.h"
#include "ui/UIBase.h"

// The start intro: the two users before the first pitch, shown in MatchInfo.
class MatchGameStartUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    void Init() override;
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    // The inner call needs the bool overload that the using declaration brings in; without it this
    // overload would hide the base's.
    void SetActive(GameStateType state) { SetActive(state == GameStateType::MatchInfo); }
    using UIBase::SetActive;
    void OnUpdate(GameStateType) override {}
    void OnExit(GameStateType) override {}

    void Apply();
    void SetAwayTeam(const Net::LeagueMessages::MatchTeam& team) { SetTeam(uiAway, team); }
    void SetHomeTeam(const Net::LeagueMessages::MatchTeam& team) { SetTeam(uiHome, team); }

    void Fields(engine::FieldVisitor& v) override;

    MatchUserInfoUI uiAway, uiHome;

  private:
    static void SetTeam(MatchUserInfoUI& ui, const Net::LeagueMessages::MatchTeam& team);
};
