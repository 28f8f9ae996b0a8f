#include "ui/UIManager.h"

UIManager* UIManager::uiMainMgr() { return nullptr; }

bool UIManager::Shuts() { return false; }
