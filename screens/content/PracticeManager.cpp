/*
 * Holds the match data that practice play runs on, and makes it reachable by game mode.
 */
#include "screens/content/PracticeManager.h"

#include "foundation/Singleton.h"
#include "match/flow/GameData.h"

PracticeManager& PracticeManager::Inst() {
    return Singleton<PracticeManager>::Inst([] { return new PracticeManager(); });
}

void PracticeManager::Initialize() {
    // A getter is registered, not the pointer, so lookups follow matchMgr_ when a later Initialize
    // replaces it.
    GameData::SetModeData(GameMode::Practice,
                          []() -> const std::shared_ptr<DataManager>& { return Inst().matchMgr(); });
    matchMgr_ = std::make_shared<DataManager>(GameMode::Practice, GameSubMode::None);
    matchMgr_->Initialize();
    matchMgr_->setInfo.stadiumTID = 1;
}
