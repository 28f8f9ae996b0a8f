#include "screens/content/PracticeManager.h"

void PracticeManager::Initialize() {}
