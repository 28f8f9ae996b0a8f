#include "model/PlayerDataManager.h"

// The store holds nothing until the player definition tables fill it.
void PlayerDataManager::Destory() {}
