#pragma once
#include "foundation/Singleton.h"

// Practice mode state and its match data.
class PracticeManager : public Singleton<PracticeManager> {
public:
    // Leaves the manager fresh: it may run again after every return to the login scene.
    void Initialize();

private:
    friend class Singleton<PracticeManager>;
    PracticeManager() = default;
};
