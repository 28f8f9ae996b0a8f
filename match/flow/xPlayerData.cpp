/*
 * Turns a loaded player entry into a PlayerBase card. Slot is the common entry for stat bonuses:
 * SetAddStat and AddAddStat write through it into addStats, and BuildPlayer later copies each
 * group onto the card, so bonuses must be entered before the build.
 */
#include "match/flow/xPlayerData.h"

#include "engine/Log.h"
#include "foundation/EnumNames.h"
#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"

std::shared_ptr<PlayerBase> xPlayerData::BuildPlayer() const {
    std::shared_ptr<PlayerBase> card = PlayerFactory::BuildPlayerBase(playerTID);
    if (!card) {
        engine::Log::Error("[BUILD] game loader : player({0}) build failed!", playerTID);
        return nullptr;
    }
    card->pitcherPosition = static_cast<PlayerPosition>(pitcher_pos);
    card->pitcherIndex = GetPlayerLineup(pitcher_idx);
    card->batterPosition = static_cast<PlayerPosition>(batter_pos);
    card->batterIndex = GetPlayerLineup(batter_idx);
    card->SetLevel(level);
    card->SetCostumeNo(costumeID);
    for (const auto& [key, values] : addStats) {
        card->playerStatus->Add(key, true);
        StatUnit* group = (*card->playerStatus)[key];
        for (int i = 0; i < StatUnit::DetailCount; ++i)
            group->Set(static_cast<PlayerDetailStat>(i), values[i]);
    }
    return card;
}

// Indices 0 to 254 pass unchanged; 255 and negative values become -1.
int xPlayerData::GetPlayerLineup(int idx) { return idx >= 0 && idx < 255 ? idx : -1; }

int* xPlayerData::Slot(int key, int type, int& value) {
    AddStats& values = addStats.try_emplace(key, AddStats{}).first->second;
    if (type < 0 || type >= StatUnit::DetailCount) return nullptr;
    // Keeps the low eight bits: 300 becomes 44 and -1 becomes 255. As value is a reference, the
    // caller stores the reduced number.
    const int low = value & 0xFF;
    if (low != value)
        engine::Log::Warning(
            "[LOADER] stat bonus {0} of group {1} type {2} is outside 0..255; its low byte {3} is taken",
            value, key, static_cast<PlayerDetailStat>(type), low);
    value = low;
    return &values[type];
}

void xPlayerData::SetAddStat(int key, int type, int value) {
    if (int* slot = Slot(key, type, value)) *slot = value;
}

void xPlayerData::AddAddStat(int key, int type, int value) {
    // Only the addend is reduced to a byte, not the sum: 200 and then 100 give 300.
    if (int* slot = Slot(key, type, value)) *slot += value;
}
