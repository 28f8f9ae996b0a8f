#pragma once
#include <cstdint>
#include <memory>

#include "model/RosterList.h"

// The account's rosters, in the order they were built, and the number of the main roster (the
// one the lineup screen edits and matches field). Every getter of a roster's cards answers null
// (or an empty list) when no roster has the number.
class RosterManager {
  public:
    // This thread's one instance (see Singleton).
    static RosterManager& Inst();

    // Removes every roster; true. It may run again after every return to the login scene.
    bool Initialize();
    // Removes every roster.
    void Destroy();

    bool IsValidRoster(int n) const { return rosters.IsValidRoster(n); }
    Roster* BuildRoster(int n) { return rosters.BuildRoster(n); }
    Roster* FindRoster(int n) const { return rosters.FindRoster(n); }
    Roster* NextRoster(int n, bool isRotation) const { return rosters.NextRoster(n, isRotation); }

    std::shared_ptr<PlayerBase> GetLineupPitcher(int n, int uID) const;
    std::shared_ptr<PlayerBase> GetLineupBatter(int n, int uID) const;
    std::shared_ptr<PlayerBase> GetLineupPitcherByIndex(int n, int index) const;
    std::shared_ptr<PlayerBase> GetLineupBatterByIndex(int n, int index) const;
    Roster::Cards GetLineupPitchers(int n) const;
    Roster::Cards GetLineupBatters(int n) const;
    Roster::Cards GetLineupPlayer(int n) const;

    std::uint8_t rosterNo() const { return rosterNo_; }
    void rosterNo(std::uint8_t value) { rosterNo_ = value; }
    int rosterCount() const { return rosters.count(); }
    bool isValid() const { return rosterCount() > 0; }
    Roster* operator[](int index) const { return rosters[index]; }

  private:
    RosterManager() = default;

    RosterList rosters{2};
    std::uint8_t rosterNo_ = 0;
};
