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
        // Clears the card's membership bit and empties the slot.
        void Clear(int rosterNo);
    };

    // Empty slots; the name is the number's decimal text.
    explicit Roster(int rosterNo);

    // Puts a card (or nothing) in slot idx of the list that pos belongs to (pitching for ePP_P and
    // ePP_SubP). A card already standing in that list moves out of its old slot. An idx beyond the
    // list is logged "[ROSTER({0})] player is error! ( {1}, {2}, {3})" and changes nothing.
    void ApplyLineup(int idx, PlayerPosition pos, std::shared_ptr<PlayerBase> player);

    // The lineup's cards: the pitching slots' cards, then the batting slots' cards, empty slots
    // left out. Writes each card's slot and position for the list it is read from and resets the
    // other pair to -1 and None, so a card standing in both lists is listed twice and keeps only
    // its batting slot.
    Cards GetLineupPlayers();

    int rosterNo;
    std::string rosterName;
    std::array<PlayerLineupInfo, 2> lineupPitchers;
    std::array<PlayerLineupInfo, 9> lineupBatters;

  private:
    // The slot's card, or null; writes the card's slot and position for this list and resets the
    // other list's pair.
    static std::shared_ptr<PlayerBase> GetLineupPlayer(const PlayerLineupInfo& info, bool isPitcher);
};
