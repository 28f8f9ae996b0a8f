#pragma once
#include <array>
#include <memory>
#include <vector>

#include "match/flow/Act.h"
#include "match/flow/ChangeManager.h"
#include "match/situation/ChangeInfo.h"

enum class E_PLAYER_POSITION;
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
    explicit Change(GameManager* gm) : Act(gm), changeMgr(gm) {}

    // To the offence list for the attacking side, else to the defence list; nothing for a missing
    // side.
    void AddData(const Team* team, const ChangeInfo& info);
    void SetChangePlayerRole(bool attack, E_PLAYER_POSITION position);
    void Clear();
    // Each change in order through the side's own substitution; a runner of the attacking side who
    // goes out (his id among runnerIDs, first, second, third) is replaced on his base by the player
    // coming in. Then the side's list is put in presenting order. False when any was refused.
    bool ChangePlayer(Team* team, const std::vector<ChangeData>& changeList,
                      const std::vector<int>& runnerIDs = {});
    bool PracticeChangePlayer(Team* team, int outCardTID, std::shared_ptr<PlayerBase> inCard);

    // The player ids of the simulation's runners on first, second and third; 0 where empty.
    static std::array<int, 3> RunnerIDs();
    // Makes the runner of the slot (first to third only) the player runnerId: the one there is
    // removed unless he is that player, and for a non-zero id the new one is placed.
    void SynchRunner(E_PLAYER_POSITION eRunner, int runnerId);
    // The server's runners: when any slot differs, all runners are cleared and placed afresh once.
    void SynchRunner(int runnerID1, int runnerID2, int runnerID3);

    // Presenting order: in the defence list pitcher and player changes first, in the offence list
    // the batter's change first; the order within each group is kept.
    static void SortDefense(std::vector<ChangeInfo>& list);
    static void SortOffense(std::vector<ChangeInfo>& list);

    // The user's working copy of a substitution, opened when the match pauses.
    ChangeManager changeMgr;
    std::vector<ChangeInfo> offenseTeamChangeList;
    std::vector<ChangeInfo> defenseTeamChangeList;
    E_PLAYER_POSITION offenseTeamChangeRole{};  // ePP_NONE
    E_PLAYER_POSITION defenseTeamChangeRole{};  // ePP_NONE

  private:
    void SortSide(const Team* team);
};

}  // namespace Match
