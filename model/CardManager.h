#pragma once
#include <memory>
#include <optional>

#include "model/PlayerBaseList.h"

// The account's player cards: after the card data arrives, one card per player definition,
// owned or not (ownership, level, tokens and the open state are values on the cards).
class CardManager {
  public:
    // This thread's one instance (see Singleton).
    static CardManager& Inst();

    using Cards = PlayerBaseList::Cards;

    // Leaves the manager fresh (no cards) with room for `capacity` cards in the inventory;
    // true when the capacity is above 0.
    bool Initialize(int capacity);
    // No cards, capacity 0.
    void Destroy();
    // Logs "[CARD] inven count reset! ({0} > {1})" and stores the new capacity.
    void ResetInvenCount(int count);

    const PlayerBaseList& cards() const { return lstCards; }
    int cardCount() const { return lstCards.count(); }
    int invenCount() const { return invenCount_; }
    bool isValid() const { return invenCount_ > 0; }

    // Makes and appends the card of a defined player (see PlayerBaseList::Build).
    std::shared_ptr<PlayerBase> Build(int playerTID) { return lstCards.Build(playerTID); }
    std::shared_ptr<PlayerBase> Find(int playerTID) const { return lstCards.Find(playerTID); }
    std::shared_ptr<PlayerBase> Remove(int playerTID) { return lstCards.Remove(playerTID); }
    // Empties the list and builds one card per player definition, in the store's order; the
    // number of cards built.
    int BuildAll();

    // Whole-list queries; an empty list when nothing passes.
    Cards GetPlayers() const { return lstCards.GetPlayers(PlayerBaseList::IsPlayer); }
    Cards GetBatters() const { return lstCards.GetPlayers(PlayerBaseList::IsBatter); }
    Cards GetPitchers() const { return lstCards.GetPlayers(PlayerBaseList::IsPitcher); }
    Cards GetRosterPlayers() const { return lstCards.GetPlayers(PlayerBaseList::IsRosterPlayer); }
    Cards GetRosterBatters() const { return lstCards.GetPlayers(PlayerBaseList::IsRosterBatter); }
    Cards GetRosterPitchers() const { return lstCards.GetPlayers(PlayerBaseList::IsRosterPitcher); }
    Cards GetNonRosterPlayers() const { return lstCards.GetPlayers(PlayerBaseList::IsNonRostetPlayer); }
    Cards GetNonRosterBatters() const { return lstCards.GetPlayers(PlayerBaseList::IsNonRostetBatter); }
    Cards GetNonRosterPitchers() const { return lstCards.GetPlayers(PlayerBaseList::IsNonRostetPitcher); }
    Cards GetHavePlayers() const { return lstCards.GetPlayers(PlayerBaseList::IsHave); }
    Cards GetNonaHave() const { return lstCards.GetPlayers(PlayerBaseList::IsNonHave); }
    Cards IsNonHavePlayer() const { return GetNonaHave(); }
    Cards GetNonaOpen() const { return lstCards.GetPlayers(PlayerBaseList::IsNonOpen); }
    Cards IsNonOpenPlayerList() const { return GetNonaOpen(); }

    // Per-roster queries; nothing when no card qualifies.
    std::optional<Cards> GetRosterPlayers(int roster) const {
        return InRoster(PlayerBaseList::IsPlayer, roster, true);
    }
    std::optional<Cards> GetRosterBatters(int roster) const {
        return InRoster(PlayerBaseList::IsBatter, roster, true);
    }
    std::optional<Cards> GetRosterPitchers(int roster) const {
        return InRoster(PlayerBaseList::IsPitcher, roster, true);
    }
    std::optional<Cards> GetNonRosterPlayers(int roster) const {
        return InRoster(PlayerBaseList::IsPlayer, roster, false);
    }
    std::optional<Cards> GetNonRosterBatters(int roster) const {
        return InRoster(PlayerBaseList::IsBatter, roster, false);
    }
    std::optional<Cards> GetNonRosterPitchers(int roster) const {
        return InRoster(PlayerBaseList::IsPitcher, roster, false);
    }

    // Fresh cards (not stored) for every defined player without a card; nothing when all have one.
    std::optional<Cards> IsNonHavePlayerx() const;

  private:
    CardManager() = default;

    std::optional<Cards> InRoster(const PlayerBaseList::Test& test, int roster, bool isInclude) const {
        return lstCards.GetPlayers(test, roster, isInclude);
    }

    PlayerBaseList lstCards{200};
    int invenCount_ = 0;
};
