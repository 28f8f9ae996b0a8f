#include "screens/content/LeagueManager.h"

void LeagueManager::Initialize() {
    matchDataMgr_ = std::make_shared<DataManager>(GameMode::Versus, GameSubMode::None);
    matchDataMgr_->Initialize();
}

void LeagueManager::Destroy() {}
