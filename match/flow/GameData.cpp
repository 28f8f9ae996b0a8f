/*
 * Tracks the mode of the match and looks up its data through a table of source functions that the
 * modes register. SetModeData has to run for a mode before OnMatchMode can find anything for it.
 */
#include "match/flow/GameData.h"

#include "engine/Log.h"
#include "foundation/EnumNames.h"
#include "match/flow/DataManager.h"

namespace {

// Guards the table index: modes 0 to 3 pass, while None (-1), Max (4) and Editor (5) do not.
bool HasModeData(GameMode mode) { return mode >= GameMode::Practice && mode < GameMode::Max; }

}  // namespace

void GameData::SetModeData(GameMode mode, ModeData source) {
    if (HasModeData(mode)) modeData_[static_cast<std::size_t>(mode)] = source;
}

void GameData::OnMatchMode(GameMode gMode, GameSubMode sMode) {
    engine::Log::Debug("[GAME MODE] Match.GameMode change! ({0} > {1}-{2})", matchMode_, gMode, sMode);
    matchMode_ = gMode;
    matchSubMode_ = sMode;
    const ModeData source = HasModeData(gMode) ? modeData_[static_cast<std::size_t>(gMode)] : nullptr;
    matchDataMgr_ = source ? source() : nullptr;
    if (!matchDataMgr_) engine::Log::Error("[GAME MODE] Match.DataManager({0}) is null pointer.", gMode);
}
