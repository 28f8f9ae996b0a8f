#pragma once
#include "foundation/Singleton.h"

// State of the team-creation scene.
class TeamCreateManager : public Singleton<TeamCreateManager> {
  public:
    // Leaves the manager fresh: it may run again after every return to the login scene.
    void Initialize();
    void Destroy();

  private:
    friend class Singleton<TeamCreateManager>;
    TeamCreateManager() = default;
};
