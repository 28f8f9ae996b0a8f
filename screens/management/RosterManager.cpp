/*
 * Both lifecycle calls do no work, and Initialize reports success every time.
 */
#include "screens/management/RosterManager.h"

bool RosterManager::Initialize() { return true; }

void RosterManager::Destroy() {}
