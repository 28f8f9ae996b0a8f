/*
 * Keeps one counter per pitch kind in a small vector that is searched linearly, and turns the
 * counters into percentages. The constructor seeds the kinds from the player's attributes.
 * AddPitchCount raises only counters that exist, so a new kind has to go through AddPitchType
 * first.
 */
#include "match/characters/PlayerPitchUseRate.h"

#include <algorithm>
#include <utility>

#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"

PlayerPitchUseRate::PlayerPitchUseRate(const Match::Player* player) {
    if (!player || !player->playerAttribute) return;
    for (const PlayerPitchStat& pitch : player->playerAttribute->PitchStat())
        AddPitchType(pitch.kindType(), pitch.pitchTID);
}

void PlayerPitchUseRate::AddPitchType(KindType type, int pitchTID) {
    if (!Find(type)) pitchData.push_back({type, pitchTID, 0});
}

void PlayerPitchUseRate::AddPitchCount(KindType type) {
    if (PitchUseRateData* data = Find(type)) ++data->count;
}

int PlayerPitchUseRate::GetAllPitchCount() const {
    int all = 0;
    for (const PitchUseRateData& data : pitchData) all += data.count;
    return all;
}

int PlayerPitchUseRate::GetPitchUseCount(KindType type) const {
    const PitchUseRateData* data = Find(type);
    return data ? data->count : 0;
}

float PlayerPitchUseRate::GetPitchUseRate(KindType type) const {
    int count = GetPitchUseCount(type);
    // This test also guards the division: a count above 0 makes the total at least 1. With counts
    // 3 and 1, the first kind gets 3 / 4 * 100 = 75.
    if (count == 0) return 0.0f;
    return static_cast<float>(count) / static_cast<float>(GetAllPitchCount()) * 100.0f;
}

PitchUseRateData* PlayerPitchUseRate::Find(KindType type) {
    // The pointer goes stale once pitchData grows.
    return const_cast<PitchUseRateData*>(std::as_const(*this).Find(type));
}

const PitchUseRateData* PlayerPitchUseRate::Find(KindType type) const {
    auto it = std::find_if(pitchData.begin(), pitchData.end(),
                           [type](const PitchUseRateData& data) { return data.type == type; });
    return it == pitchData.end() ? nullptr : &*it;
}
