#pragma once
#include <memory>
#include <vector>

#include "model/Roster.h"

// Rosters in the order they were built, found by number.
class RosterList {
  public:
    explicit RosterList(int capacity) { rosters.reserve(capacity > 1 ? capacity : 1); }

    int count() const { return static_cast<int>(rosters.size()); }
    // Null outside 0..count-1.
    Roster* operator[](int index) const;
    void Cleanup() { rosters.clear(); }

    bool IsValidRoster(int rosterNo) const { return FindRoster(rosterNo) != nullptr; }
    // Null when no roster has the number.
    Roster* FindRoster(int rosterNo) const;
    // The roster of that number; an existing one is returned as it is, logged
    // "[ROSTER] roster({0}) is exists!".
    Roster* BuildRoster(int rosterNo);
    // The roster after the one numbered rosterNo (the first for a number no roster has, with
    // isRotation); with isRotation the last wraps to the first, without it the last gives null.
    Roster* NextRoster(int rosterNo, bool isRotation) const;

  private:
    std::vector<std::unique_ptr<Roster>> rosters;
};
