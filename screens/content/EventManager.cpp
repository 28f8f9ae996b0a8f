#include "screens/content/EventManager.h"

void EventManager::Initialize() {}

void EventManager::Destroy() {}
