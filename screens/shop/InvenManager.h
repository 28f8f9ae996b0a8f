#pragma once
#include "foundation/Singleton.h"

// The account's inventory.
class InvenManager : public Singleton<InvenManager> {
public:
    // Leaves the manager fresh: it may run again after every return to the login scene.
    void Initialize();
    void Destroy();

private:
    friend class Singleton<InvenManager>;
    InvenManager() = default;
};
