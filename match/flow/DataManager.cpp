/*
 * Holds the set-up of one mode's match and the small rules for changing it. The constructor picks
 * the play module from the mode, Initialize clears what an earlier match left, and the setters
 * then fill the record that the match reads. ApplyGameLoader attaches a saved state to go on from,
 * together with its play types.
 */
#include "match/flow/DataManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "foundation/EnumNames.h"
#include "match/characters/TeamInfo.h"
#include "match/flow/GameLoader.h"
#include "match/situation/PlayModuleType.h"
#include "tables/StadiumTBL.h"

DataManager::DataManager(GameMode mode, GameSubMode subMode) : gameMode_(mode), gameSubMode_(subMode) {
    moduleType = GetDefaultModuleType();
}

PlayModuleType DataManager::GetDefaultModuleType() const {
    // The mode alone decides; the sub mode plays no part. None and Max fall to the default branch.
    switch (gameMode_) {
        case GameMode::Practice:
            return PlayModuleType::PracticePlay;
        case GameMode::Versus:
        case GameMode::Event:
            return PlayModuleType::NetPlay;
        case GameMode::Tutorial:
            return PlayModuleType::TutorialPlay;
        case GameMode::Editor:
            return PlayModuleType::SinglePlay;
        default:
            engine::Log::Error("not exist gamemode : {0}", gameMode_);
            return PlayModuleType::Max;
    }
}

bool DataManager::Initialize() {
    setInfo.Reset();
    teamMgr.Initialize();
    gameResult.Clear();
    return true;
}

void DataManager::ApplyGameMode(GameMode mode, GameSubMode subMode) {
    gameMode_ = mode;
    gameSubMode_ = subMode;
}

// For example, 12 is stored as 9 and -1 as 0.
void DataManager::SetPassInning(int inning) { setInfo.passInning = std::clamp(inning, 0, 9); }

void DataManager::SetStartPitcher(FieldType side, int idx) {
    // The team is shared, so the new starter is seen by every holder of it.
    if (std::shared_ptr<Match::TeamInfo> team = teamMgr.GetTeam(side)) team->starter = idx;
}

void DataManager::SetRecentRecords(bool isAway, const RecentRecordData& record) {
    (isAway ? awayTeamRecentRecords : homeTeamRecentRecords).push_back(record);
}

std::string DataManager::GetStadiumRes() const {
    const StadiumData* row = StadiumTBL::GetData(setInfo.stadiumTID);
    return row ? row->resource : std::string();
}

bool DataManager::ApplyGameLoader(std::shared_ptr<Match::GameLoader> loader) {
    if (!loader) return false;
    // Both play types are read before the move below, which leaves loader empty.
    playTypeBegin = loader->playTypeBegin;
    playType = loader->playType;
    gameLoader = std::move(loader);
    return true;
}
