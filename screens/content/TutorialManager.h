#pragma once
#include "foundation/Singleton.h"

// Tutorial state and its match data.
class TutorialManager : public Singleton<TutorialManager> {
public:
    // Leaves the manager fresh: it may run again after every return to the login scene.
    void Initialize();

private:
    friend class Singleton<TutorialManager>;
    TutorialManager() = default;
};
