/*
 * Defines the level row's special members where the pitch record is a complete type, as its vector
 * needs, and searches that vector by pitch id.
 */
#include "tables/PlayerLevelData.h"

#include "tables/PlayerPitchStat.h"

PlayerLevelData::PlayerLevelData() = default;
PlayerLevelData::PlayerLevelData(const PlayerLevelData&) = default;
PlayerLevelData::PlayerLevelData(PlayerLevelData&&) noexcept = default;
PlayerLevelData& PlayerLevelData::operator=(const PlayerLevelData&) = default;
PlayerLevelData& PlayerLevelData::operator=(PlayerLevelData&&) noexcept = default;
PlayerLevelData::~PlayerLevelData() = default;

const PlayerPitchStat* PlayerLevelData::GetPitchStat(int pitchTID) const {
    if (pitchTID <= 0) return nullptr;
    // The pointer returned leads into ballStat, so adding another pitch can invalidate it.
    for (const PlayerPitchStat& pitch : ballStat)
        if (pitch.pitchTID == pitchTID && pitch.isValid()) return &pitch;
    return nullptr;
}
