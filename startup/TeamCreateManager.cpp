/*
 * Empty start and teardown hooks; neither call changes any state.
 */
#include "startup/TeamCreateManager.h"

void TeamCreateManager::Initialize() {}

void TeamCreateManager::Destroy() {}
