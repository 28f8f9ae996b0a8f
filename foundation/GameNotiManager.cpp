/*
 * Both lifecycle calls do nothing, so repeating them changes no state.
 */
#include "foundation/GameNotiManager.h"

void GameNotiManager::Initialize() {}

void GameNotiManager::Destory() {}
