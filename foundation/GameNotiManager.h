#pragma once
#include "foundation/Singleton.h"

// Notices from the lobby that light and clear badges by kind.
class GameNotiManager : public Singleton<GameNotiManager> {
public:
    // Leaves the manager fresh: it may run again after every return to the login scene.
    void Initialize();
    void Destory();

private:
    friend class Singleton<GameNotiManager>;
    GameNotiManager() = default;
};
