#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "tables/PlayerTypes.h"

class PlayerBase;

// One of the account's saved lineups: two pitching slots (slot 0 starts) and nine batting slots,
// each holding a card of the card manager and the position it plays there. The roster only
// references its cards and keeps each card's membership bit for its number in step with the slots.
//
// Every read goes through one slot getter that writes the card's lineup slot and position for the
// list it is read from (batterIndex/batterPosition or pitcherIndex/pitcherPosition); the server's
// answers and the match read those fields, so the getters are not pure.
class Roster {
  public:
    using Cards = std::vector<std::shared_ptr<PlayerBase>>;

    // One slot of a list.
    struct PlayerLineupInfo {
        int index = 0;
        PlayerPosition position = PlayerPosition::None;
        std::shared_ptr<PlayerBase> playerBase;

        // 0 for an empty slot.
        int playerTID() const;
        // Clears the previous card's membership bit, stores the position and card, marks the card.
        void Apply(int rosterNo, PlayerPosition pos, std::shared_ptr<PlayerBase> player);
        // The same, keeping the slot's position.
        void Apply(int rosterNo, std::shared_ptr<PlayerBase> player);
        // Clears the card's membership bit and empties the slot.
        void Clear(int rosterNo);
    };

    // Empty slots; the name is the number's decimal text.
    explicit Roster(int rosterNo);

    void ApplyRosterName(std::string name) { rosterName = std::move(name); }

    // Puts a card (or nothing) in slot idx of the list that pos belongs to (pitching for ePP_P and
    // ePP_SubP). A card already standing in that list moves out of its old slot. An idx beyond the
    // list is logged "[ROSTER({0})] player is error! ( {1}, {2}, {3})" and changes nothing.
    void ApplyLineup(int idx, PlayerPosition pos, std::shared_ptr<PlayerBase> player);
    // Empties every slot of both lists, clearing each removed card's membership bit.
    void ClearLineup();
    // Every slot (of both lists) whose card has the id uOrgID gets `player`, keeping its position;
    // uOrgID 0 names the empty slots.
    void AdjustLineup(int uOrgID, const std::shared_ptr<PlayerBase>& player);

    // The card of that id in one list, or null. A batter read lets the starting pitcher stand in
    // for an empty batting slot, so GetLineupBatter(0) on a lineup with an empty slot gives him.
    std::shared_ptr<PlayerBase> GetLineupPitcher(int uID);
    std::shared_ptr<PlayerBase> GetLineupBatter(int uID);
    // The card in that slot, or null (also for a slot beyond the list).
    std::shared_ptr<PlayerBase> GetLineupPitcherByIndex(int index);
    std::shared_ptr<PlayerBase> GetLineupBatterByIndex(int index);
    // The cards of one list in slot order, empty slots left out.
    Cards GetLineupPitchers();
    Cards GetLineupBatters();

    // The lineup's cards: the pitching slots' cards, then the batting slots' cards. Empty slots
    // are left out, so a list for display or for a match never holds an empty entry. A card
    // standing in both lists is listed twice and keeps only its batting slot.
    Cards GetLineupPlayers() { return GetLineupPlayers(-1); }

    int rosterNo;
    std::string rosterName;
    std::array<PlayerLineupInfo, 2> lineupPitchers;
    std::array<PlayerLineupInfo, 9> lineupBatters;

  private:
    // The slot's card, or null. `starter` names the pitching slot whose card may keep a batting
    // slot too (-1 none); with starter 0 an empty batting slot reads as the starting pitcher.
    std::shared_ptr<PlayerBase> GetLineupPlayer(const PlayerLineupInfo* info, bool isPitcher, int starter);
    Cards GetLineupPlayers(int starter);
};
