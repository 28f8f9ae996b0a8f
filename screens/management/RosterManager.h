#pragma once
#include "foundation/Singleton.h"

// The account's rosters.
class RosterManager : public Singleton<RosterManager> {
public:
    // Leaves the manager fresh: it may run again after every return to the login scene.
    bool Initialize();
    void Destroy();

private:
    friend class Singleton<RosterManager>;
    RosterManager() = default;
};
