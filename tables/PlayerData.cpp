/*
 * Looks up one level's row in a player's ordered map and logs a request for level 0 as an error.
 */
#include "tables/PlayerData.h"

#include "engine/Log.h"

const PlayerLevelData* PlayerData::GetLevelData(int level) const {
    if (level == 0) {
        engine::Log::Error("[CRITICAL] <color=yellow> Player Level 0</color>");
        return nullptr;
    }
    auto it = levelData.find(level);
    return it == levelData.end() ? nullptr : &it->second;
}
