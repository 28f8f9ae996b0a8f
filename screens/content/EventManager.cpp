#include "screens/content/EventManager.h"

#include "match/core/GameData.h"

void EventManager::Initialize() {
    GameData::SetModeData(GameMode::Event,
                          []() -> const std::shared_ptr<DataManager>& { return Inst().matchDataMgr(); });
    matchDataMgr_ = std::make_shared<DataManager>(GameMode::Event, GameSubMode::None);
}

void EventManager::Destroy() {}
