#pragma once
#include "foundation/Singleton.h"

// The store of every player definition, filled by the player tables as they load.
class PlayerDataManager : public Singleton<PlayerDataManager> {
public:
    // Empties the store.
    void Destory();

private:
    friend class Singleton<PlayerDataManager>;
    PlayerDataManager() = default;
};
