/*
 * Clears and looks up the overrides a script places on pitches, swings and player stats. Lookups
 * pick the away or home map first, then search it by player id.
 */
#include "match/flow/GameForceSystem.h"

void GameForceSystem::Reset() {
    isActive = false;
    hitForce.Reset();
    pitchForce.Reset();
    runForce.Reset();
    defenseForce.Reset();
}

float StatForceData::GetStat(int playerTID, PlayerStat stat, bool bAway) const {
    const std::map<int, StatUnit>& side = bAway ? awayStatData : homeStatData;
    auto it = side.find(playerTID);
    // A missing player reads the same as a stored value of 0.
    return it == side.end() ? 0.0f : static_cast<float>(it->second.Get(stat));
}

void StatForceData::SetPosition(int playerTID, bool bAway, std::vector<int> position) {
    // try_emplace leaves an existing entry alone, so the first positions stored for a player hold
    // until Reset.
    if (playerTID > 0) (bAway ? awayPosition : homePosition).try_emplace(playerTID, std::move(position));
}

int StatForceData::GetPosition(int playerTID, int position, bool bAway) const {
    const std::map<int, std::vector<int>>& side = bAway ? awayPosition : homePosition;
    auto it = side.find(playerTID);
    // With positions {3, 7} stored, index 1 gives 7, while index 2 or -1 gives -1.
    if (it == side.end() || position < 0 || position >= static_cast<int>(it->second.size())) return -1;
    return it->second[position];
}

void StatForceData::Reset() {
    awayStatData.clear();
    homeStatData.clear();
    isHomeAdjust = isAwayAdjust = isStart = false;
    awayPosition.clear();
    homePosition.clear();
}
