#include "screens/content/EventManager.h"

void EventManager::Initialize() {
    matchDataMgr_ = std::make_shared<DataManager>(GameMode::Event, GameSubMode::None);
}

void EventManager::Destroy() {}
