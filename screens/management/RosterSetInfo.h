#pragma once
#include <memory>
#include <vector>

class CardManager;
class PlayerBase;
class RosterManager;

// The roster screen's working state over the roster model: the roster shown, the selected
// player and the shown roster's players in display order.
class RosterSetInfo {
  public:
    using Cards = std::vector<std::shared_ptr<PlayerBase>>;

    // The main roster, with the main player's card selected.
    RosterSetInfo();

    // Shows roster n and makes it the main roster.
    void SetRosterNo(int n);
    void SetSelectPB(std::shared_ptr<PlayerBase> pb) { selectPB = std::move(pb); }

    // The shown roster's players, batters first in batting order, then the pitchers by slot; an
    // empty roster (or none) gives an empty list.
    Cards GetPlayerList() const;
    Cards lstRoster() const { return GetPlayerList(); }
    // The lead-off batter; a roster without one gives its first listed player, so the screen
    // always has someone to show while the roster has anyone; null for an empty roster.
    std::shared_ptr<PlayerBase> FindFirstPlayer() const;
    // Every owned and open card, in the card manager's order.
    Cards GetAllPlayer() const;
    // Roster numbers from high to low: -1 when left is greater, 1 when smaller, 0 when equal.
    static int CompareByRosType(int left, int right);
    // Batters before pitchers, then by the slot of the card's own kind, lowest first.
    static bool GetPositionTypeCompare(const PlayerBase& left, const PlayerBase& right);

    RosterManager& rosterMgr() const;
    CardManager& cardMgr() const;

    std::shared_ptr<PlayerBase> selectPB;
    int rosterNo = 0;
};
