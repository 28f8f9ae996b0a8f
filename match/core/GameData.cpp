/*
 * Switches the match mode and, with it, the data manager that the match is built from. The content
 * managers own those objects, and the mode alone selects one; the sub mode is only recorded.
 */
#include "foundation/GameData.h"

#include "engine/Log.h"
#include "match/core/DataManager.h"
#include "screens/content/EventManager.h"
#include "screens/content/LeagueManager.h"
#include "screens/content/PracticeManager.h"
#include "screens/content/TutorialManager.h"

namespace {

std::shared_ptr<DataManager> DataManagerOf(GameMode mode) {
    switch (mode) {
        case GameMode::Practice:
            return PracticeManager::Inst().matchMgr();
        case GameMode::Versus:
            return LeagueManager::Inst().matchDataMgr();
        case GameMode::Event:
            return EventManager::Inst().matchDataMgr();
        case GameMode::Tutorial:
            return TutorialManager::Inst().matchMgr();
        default:
            return nullptr;
    }
}

}  // namespace

void GameData::OnMatchMode(GameMode gMode, GameSubMode sMode) {
    // Logged before the assignment so that the message can still show the old mode.
    engine::Log::Output("[GAME MODE] Match.GameMode change! ({0} > {1}-{2})", matchMode_, gMode, sMode);
    matchMode_ = gMode;
    matchSubMode_ = sMode;
    matchDataMgr_ = DataManagerOf(gMode);
    // The new mode is already stored at this point, so a mode without a manager leaves the mode
    // set beside a null manager.
    if (!matchDataMgr_) engine::Log::Error("[GAME MODE] Match.DataManager({0}) is null pointer.", gMode);
}
