#include "screens/content/LeagueManager.h"

#include "match/core/GameData.h"

void LeagueManager::Initialize() {
    GameData::SetModeData(GameMode::Versus,
                          []() -> const std::shared_ptr<DataManager>& { return Inst().matchDataMgr(); });
    matchDataMgr_ = std::make_shared<DataManager>(GameMode::Versus, GameSubMode::None);
    matchDataMgr_->Initialize();
    svrInfo = {};
    matchData = {};
}

void LeagueManager::Destroy() {}
