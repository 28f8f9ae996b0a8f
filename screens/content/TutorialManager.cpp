#include "screens/content/TutorialManager.h"

#include "match/core/GameData.h"

void TutorialManager::Initialize() {
    GameData::SetModeData(GameMode::Tutorial,
                          []() -> const std::shared_ptr<DataManager>& { return Inst().matchMgr(); });
    matchMgr_ = std::make_shared<DataManager>(GameMode::Tutorial, GameSubMode::None);
    matchMgr_->Initialize();
}
