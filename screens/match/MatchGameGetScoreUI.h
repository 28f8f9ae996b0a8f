/*
 * Declares a banner that follows the match states but acts only on entry, with one routine serving
 * both sides.
 */
#pragma once
#include "engine/Authored.h"
#include "match/flow/IGameStateUI.h"
#include "screens/match/MatchUserInfoUI.h"
#include "ui/UIBase.h"

class GameScoreboard;

// The scoring banner: both users and the new score, shown in Score; the batting side's score in
// colour 203, the other's in 2.
class MatchGameGetScoreUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    void Init() override;
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    // Turns the state into the bool that the inherited overload takes; the using line below keeps
    // that overload visible beside this one.
    void SetActive(GameStateType state) { SetActive(state == GameStateType::Score); }
    using UIBase::SetActive;
    // The banner is not refreshed while it stays open: a score that changes after entry appears
    // only at the next OnEnter or Apply.
    void OnUpdate(GameStateType) override {}
    void OnExit(GameStateType) override {}

    void Apply();
    void SetAwayTeam(const Net::LeagueMessages::MatchTeam& team, const GameScoreboard* scoreboard) {
        SetTeam(uiAway, team, scoreboard);
    }
    void SetHomeTeam(const Net::LeagueMessages::MatchTeam& team, const GameScoreboard* scoreboard) {
        SetTeam(uiHome, team, scoreboard);
    }

    void Fields(engine::FieldVisitor& v) override;

    // Held by value and not as components of their own, so this class passes Init and Fields on to
    // them.
    MatchUserInfoUI uiAway, uiHome;

  private:
    static void SetTeam(MatchUserInfoUI& ui, const Net::LeagueMessages::MatchTeam& team,
                        const GameScoreboard* scoreboard);
};
