#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/PlayerBase.h"

// The account's cards in insertion order, which is the order of every query result. All
// lookups are linear scans; every query makes a new list.
class PlayerBaseList {
  public:
    using Cards = std::vector<std::shared_ptr<PlayerBase>>;
    using Test = std::function<bool(const PlayerBase&)>;

    // Reserves room for at least 25 cards.
    explicit PlayerBaseList(int capacity = 25);

    int count() const { return static_cast<int>(pBases.size()); }
    // Null outside 0..count-1.
    std::shared_ptr<PlayerBase> operator[](int index) const;
    void Cleanup() { pBases.clear(); }

    // False for null, and with "[Player] player is exists! {0}" for an id already held.
    bool Add(std::shared_ptr<PlayerBase> card);
    // The first card of the id, or null.
    std::shared_ptr<PlayerBase> Find(int playerTID) const;
    // Makes a card with PlayerFactory and appends it without looking for one of the same id;
    // null with "[PLAYER] build is failed! ({0})" when the id has no definition.
    std::shared_ptr<PlayerBase> Build(int playerTID);
    // Removes and returns the first card of the id; null when none has it.
    std::shared_ptr<PlayerBase> Remove(int playerTID);
    // The first card in that lineup slot of that kind, or null.
    std::shared_ptr<PlayerBase> FindByLineupIndex(int lineupIndex, bool isPitcher) const;

    // The cards that pass, possibly none.
    Cards GetPlayers(const Test& isEqualPlayer) const;
    // The cards that pass and whose membership of the roster equals isInclude; nothing when none.
    std::optional<Cards> GetPlayers(const Test& isEqualPlayer, int roster, bool isInclude) const;

    // The tests the card manager passes.
    static bool IsPlayer(const PlayerBase&) { return true; }
    static bool IsBatter(const PlayerBase& p) { return !p.isPitcher(); }
    static bool IsPitcher(const PlayerBase& p) { return p.isPitcher(); }
    static bool IsRosterPlayer(const PlayerBase& p) { return p.IsIncludeToRoster(); }
    static bool IsRosterBatter(const PlayerBase& p) { return p.IsIncludeToRoster() && !p.isPitcher(); }
    static bool IsRosterPitcher(const PlayerBase& p) { return p.IsIncludeToRoster() && p.isPitcher(); }
    static bool IsNonRostetPlayer(const PlayerBase& p) { return !p.IsIncludeToRoster(); }
    static bool IsNonRostetBatter(const PlayerBase& p) { return !p.IsIncludeToRoster() && !p.isPitcher(); }
    static bool IsNonRostetPitcher(const PlayerBase& p) { return !p.IsIncludeToRoster() && p.isPitcher(); }
    static bool IsOpen(const PlayerBase& p) { return p.isOpen(); }
    static bool IsNonOpen(const PlayerBase& p) { return !p.isOpen(); }
    static bool IsHave(const PlayerBase& p) { return p.isHave; }
    static bool IsNonHave(const PlayerBase& p) { return !p.isHave; }

    Cards pBases;
};
