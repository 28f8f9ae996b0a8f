#include "screens/content/TutorialManager.h"

void TutorialManager::Initialize() {}
