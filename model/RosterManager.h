#pragma once
#include <memory>
#include <vector>

#include "foundation/Singleton.h"
#include "model/Roster.h"

// The account's rosters, in the order they were built.
class RosterManager : public Singleton<RosterManager> {
  public:
    // Removes every roster; true. It may run again after every return to the login scene.
    bool Initialize();
    // Removes every roster.
    void Destroy();

    // The roster of that number; an existing one is returned as it is, logged
    // "[ROSTER] roster({0}) is exists!".
    Roster* BuildRoster(int rosterNo);
    // The roster of that number, or null.
    Roster* FindRoster(int rosterNo) const;

  private:
    friend class Singleton<RosterManager>;
    RosterManager() = default;

    std::vector<std::unique_ptr<Roster>> rosters;
};
