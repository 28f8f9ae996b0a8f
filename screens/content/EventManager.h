#pragma once
#include "foundation/Singleton.h"

// The content events and their match data.
class EventManager : public Singleton<EventManager> {
public:
    // Leaves the manager fresh: it may run again after every return to the login scene.
    void Initialize();
    void Destroy();

private:
    friend class Singleton<EventManager>;
    EventManager() = default;
};
