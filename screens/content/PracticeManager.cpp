#include "screens/content/PracticeManager.h"

#include "match/flow/GameData.h"

void PracticeManager::Initialize() {
    GameData::SetModeData(GameMode::Practice,
                          []() -> const std::shared_ptr<DataManager>& { return Inst().matchMgr(); });
    matchMgr_ = std::make_shared<DataManager>(GameMode::Practice, GameSubMode::None);
    matchMgr_->Initialize();
    matchMgr_->setInfo.stadiumTID = 1;
}
