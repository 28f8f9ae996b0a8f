#pragma once
#include <memory>
#include <vector>

#include "match/core/Act.h"
#include "match/core/ChangeInfo.h"
#include "tables/E_PLAYER_POSITION.h"

class PlayerBase;

namespace Match {

// One requested substitution: the card going out and the card coming in.
struct ChangeData {
    int outCardTID = 0;
    int inCardTID = 0;
};

// Applies substitutions to a side and keeps each side's changes for the substitution directing.
class Change : public Act {
  public:
    explicit Change(GameManager* gm) : Act(gm) {}

    // To the offence list for the attacking side, else to the defence list; nothing for a missing
    // side.
    void AddData(const Team* team, const ChangeInfo& info);
    void SetChangePlayerRole(bool attack, E_PLAYER_POSITION position);
    void Clear();
    // Each change in order through the side's own substitution; false when any was refused.
    bool ChangePlayer(Team* team, const std::vector<ChangeData>& changeList);
    bool PracticeChangePlayer(Team* team, int outCardTID, std::shared_ptr<PlayerBase> inCard);

    std::vector<ChangeInfo> offenseTeamChangeList;
    std::vector<ChangeInfo> defenseTeamChangeList;
    E_PLAYER_POSITION offenseTeamChangeRole = E_PLAYER_POSITION::ePP_NONE;
    E_PLAYER_POSITION defenseTeamChangeRole = E_PLAYER_POSITION::ePP_NONE;
};

}  // namespace Match
