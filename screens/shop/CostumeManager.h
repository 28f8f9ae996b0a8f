#pragma once
#include "foundation/Singleton.h"

// The account's costumes.
class CostumeManager : public Singleton<CostumeManager> {
public:
    // Leaves the manager fresh: it may run again after every return to the login scene.
    void Initialize();

private:
    friend class Singleton<CostumeManager>;
    CostumeManager() = default;
};
