#pragma once
#include <utility>
#include <vector>

#include "match/situation/GameStateType.h"
#include "match/skill/SkillData.h"

enum class E_PLAYER_POSITION;
class IGameManager;

namespace Match {
class Player;
}

// Which of a player's skills hold in the match as it stands: the trigger state, the kind of
// place the player stands in and every condition row. Reads the match through its manager: the
// current pitcher is the fielding side's, the batter the batting side's current one.
class SkillCondition {
  public:
    explicit SkillCondition(IGameManager* gm) : gameMgr(gm) {}

    // The skills of the card at its current level (ids of 0 or less skipped, an id listed twice
    // taken once) whose trigger state is `state`, whose position kind is that of `pos` and whose
    // conditions all hold, in ascending id order; `out` is emptied first.
    void GetSkillDataByCondition(const Match::Player& player, E_PLAYER_POSITION pos, GameStateType state,
                                 std::vector<std::pair<int, const SkillData*>>& out) const;
    static bool CheckPlayerPosition(E_PLAYER_POSITION actorPosition, Skill::Position skillPosition) {
        return ConvertPlayerPosition(actorPosition) == skillPosition;
    }
    // The rows tested in ascending order, stopping at the first that fails; no rows hold.
    bool IsSatisfyCondition(const Match::Player& player, const std::vector<SkillConditionData>& rows) const;
    // One row; a type outside the table never holds.
    bool IsSatisfy_Condition(const SkillConditionData& row, const Match::Player& player) const;
    static Skill::Position ConvertPlayerPosition(E_PLAYER_POSITION position);

    IGameManager* gameMgr;

  private:
    bool IsSatisfy_Runner(E_PLAYER_POSITION base, int value) const;
    bool IsSatisfy_Score(const Match::Player& player, int value) const;
    static bool IsSatisfy_Stamina(const Match::Player& player, int value);
    bool IsSatisfy_GaugeControl(const Match::Player& player, int value) const;
    bool IsSatisfy_Change(const Match::Player& player, int value) const;
    // The pitch area for a pitcher owner, the swing area otherwise (0..3, 4 for none).
    int OwnerArea(const Match::Player& player) const;
    // WAY_BATTER's areas for the owner: the batter's inside half as the pitcher or the batter
    // sees it.
    bool IsBatterSideArea(const Match::Player& player, int area) const;
    bool IsPitcher(const Match::Player& player) const;
};
