#include "screens/content/LeagueManager.h"

void LeagueManager::Initialize() {}

void LeagueManager::Destroy() {}
