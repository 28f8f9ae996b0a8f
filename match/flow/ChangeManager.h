#pragma once
#include <vector>

#include "match/flow/PlayerChangeData.h"
#include "match/situation/BaseType.h"
#include "match/situation/ChangeInfo.h"

class GameManager;

namespace Match {

class Player;
class Team;
struct ChangeData;

// The working copy of a substitution by the user: the batter and the runners (attack) or the nine
// fielders (defence) and the side's bench, edited by Change and turned into the changes that make
// the real lineup look like the copy. An edit runs from Start to the next Clear.
class ChangeManager {
  public:
    explicit ChangeManager(GameManager* gm) : gameMgr(gm) {}

    // Opens an edit. Attack: the batter and the runners on first to third, then the attacking
    // side's changeable bench batters. Defence: the fielders at positions 1 to 9, then the
    // defending side's changeable bench batters and pitchers.
    void Start(bool isAttack);
    // Drops every entry and the touched cards; no edit is open.
    void Clear();
    // The copy rebuilt from the match without closing the edit (a defence entry whose fielder is
    // gone stays as it was).
    void Reset();

    // One edit: two main entries exchange positions (not in attack, never the pitcher's entry),
    // or a bench player comes in for a main entry. False when refused.
    bool Change(int inID, int outID);
    // The changes, in order, that turn the real lineup into the copy; true when there is one.
    bool ChangeComplete(std::vector<ChangeData>& changes);
    // A main entry differs from the real lineup; false with no edit open.
    bool IsChanged() const;
    // The card went in or out in this edit.
    bool IsChangedPlayer(int cardTID) const;

    // The runner on Base_1 to Base_3, the batter for Base_H; null for other bases.
    Player* GetAttacker(BaseType base) const;
    Player* GetDefender(int position) const;
    // The side's changeable batters without a fielding position.
    static std::vector<Player*> GetChangeableSubBatters(const Team* team);
    // The side's changeable substitute pitchers; every changeable pitcher in an all-star match.
    std::vector<Player*> GetChangeableSubPitchers(const Team* team) const;
    PlayerChangeData* FindPlayer(int cardTID);
    // Bench entries by index, the pitcher's entry before the batter's at each index.
    PlayerChangeData* FindSubPlayer(int cardTID);

    Team* attackTeam() const;
    Team* defenseTeam() const;

    std::vector<PlayerChangeData> mainPlayers;
    std::vector<PlayerChangeData> subBatters;
    std::vector<PlayerChangeData> subPitchers;
    std::vector<int> changeIDs;
    bool isStart = false;
    bool isAttack = false;

  private:
    void FillMainPlayers();
    void FillBench();
    bool PositionChange(PlayerChangeData* in, PlayerChangeData* out);
    bool PlayerChange(PlayerChangeData* in, PlayerChangeData* out);
    // Where the card that was at index went in the copy, and the changes that follow the chain of
    // moves from there back to card; -1 when the chain does not close.
    int FindChangedPlayers(int index, int card, std::vector<int>& cur, std::vector<int>& org,
                           std::vector<ChangeData>& changes, int depth) const;
    // The real counterpart of main entry i.
    Player* RealPlayer(size_t i) const;

    GameManager* gameMgr;
};

}  // namespace Match
