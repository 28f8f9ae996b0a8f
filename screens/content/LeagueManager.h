#pragma once
#include "foundation/Singleton.h"

// League state and its match data.
class LeagueManager : public Singleton<LeagueManager> {
public:
    // Leaves the manager fresh: it may run again after every return to the login scene.
    void Initialize();
    void Destroy();

private:
    friend class Singleton<LeagueManager>;
    LeagueManager() = default;
};
