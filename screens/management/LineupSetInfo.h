#pragma once
#include <memory>
#include <string>
#include <vector>

#include "screens/management/LineupChangeInfo.h"
#include "tables/StatUnit.h"

class CardManager;
class PlayerBase;
class Roster;
class RosterManager;

// The inventory orders of the lineup screen.
enum class LineUpFilterType { None = 0, Rarity = 1, DeRarity = 2, Level = 3, Batter = 4, Pitcher = 5 };

// The model behind the lineup screen: which lineup is shown, the selected lineup player and
// inventory card, the change being prepared, the sorted inventory and the auto-lineup wizard's
// picks. The lineups themselves are the roster model's; every change is the server's to make,
// so nothing here edits a roster.
class LineupSetInfo {
  public:
    using Cards = std::vector<std::shared_ptr<PlayerBase>>;

    // The fewest owned batters and pitchers with which the wizard is offered.
    static constexpr int minBatter = 11;
    static constexpr int minPitcer = 4;

    // The stored inventory order, the inventory under it, and lineup 0's lead-off batter
    // selected; the owner then calls SetRosterNo with the main lineup.
    LineupSetInfo();

    // Ends change mode and shows that lineup with its lead-off batter selected; a lineup without
    // one keeps the previous selection. The inventory is not rebuilt.
    void SetRosterNo(int no);

    Roster* roster() const;
    RosterManager& rosterMgr() const;
    CardManager& cardMgr() const;

    // The shown lineup's pitchers or batters (empty when it does not exist), pitchers first and
    // then by player id, highest first.
    Cards GetLineupBatterList() const;
    Cards GetLineupPitcherList() const;
    Cards lstLineupBatters() const { return GetLineupBatterList(); }
    Cards lstLineupPitchers() const { return GetLineupPitcherList(); }

    // Rebuilds the inventory, sorted in that order, which becomes the order in force.
    const Cards& GetList(LineUpFilterType filterNo);
    // Owned and open cards outside the shown lineup, then the cards not owned; unsorted.
    Cards GetInvenList() const;
    // Owned and open cards outside the shown lineup.
    Cards GetHaveList() const;
    // Every owned card (open or not) that is a pitcher, or that is not, in the card manager's order.
    Cards GetHavePitcher() const;
    Cards GetHaveBatter() const;
    // At least minBatter owned batters and minPitcer owned pitchers.
    bool IsActiveAuto() const;

    // A touch on a card: in change mode it chooses the second player (touching the first ends
    // change mode); otherwise it selects an inventory card (again: deselects) or a lineup row.
    void SetPlayer(std::shared_ptr<PlayerBase> pb, SelectType type);
    // The change button: ends change mode, or starts it from the card selected on that side
    // (nothing selected: change mode stays off).
    void SetChangeMode(SelectType type);
    // The player the change started from in change mode, else the selected lineup player.
    std::shared_ptr<PlayerBase> GetSelectPlayer() const;
    bool isChange() const { return changeInfo.isChange(); }
    void SetLineupPB(std::shared_ptr<PlayerBase> pb) { lineupPB = std::move(pb); }
    // Texts 900003 to 900005 for lineups 0 to 2; empty otherwise.
    std::string GetRosterStr() const;

    void AddAutoLineup(std::shared_ptr<PlayerBase> pb) { lstAutoLineup.push_back(std::move(pb)); }
    // Gives the wizard's starting batters their fielding positions by the auto-lineup table's
    // rows of type 3, step by step, and selects the first pick.
    void SetAutoPosition();
    // The stat the wizard ranks by: 0 outside B_Contact..P_Mental, the detail stat R_Speed for
    // R_Sense, else the card's stat.
    static int GetCompare(const PlayerBase& pb, int stat);
    // The wizard's order for an auto-lineup row: stat_1 highest first, then stat_2 (when the row
    // has one), then player id highest first; without a row by player id alone. True when left
    // goes first.
    static bool GetCompareStatValue(const PlayerBase& left, const PlayerBase& right, int type, int step);
    // Not a pitcher, and not the bench batter.
    static bool FindStartBatter(const PlayerBase& pb);

    std::shared_ptr<PlayerBase> lineupPB;
    std::shared_ptr<PlayerBase> invenPB;
    int rosterNo = 0;
    LineUpFilterType filterType = LineUpFilterType::Rarity;
    LineupChangeInfo changeInfo;
    Cards lstInven;
    Cards lstAutoLineup;
    int step = 1;

  private:
    // The shown lineup's batter in slot 0, or null.
    std::shared_ptr<PlayerBase> LeadOffBatter() const;
};
