/*
 * Holds the pool a catcher's suggestion is drawn from and shrinks it with every draw. GetPitchStat
 * picks an entry, by rank after a sort or at random, takes one of its free areas and passes both
 * to RemoveDir, which erases the entry once it is used up. Entries left in the pool by these
 * removals therefore have at least one free area.
 */
#include "match/presentation/CatcherPitchRandomData.h"

#include <algorithm>

#include "engine/Random.h"
#include "foundation/SmallStableSort.h"
#include "match/characters/PlayerAttribute.h"

namespace Match {

int CatcherPitchData::GetRandomDir() const {
    return dirCount == 0 ? -1 : dirs[engine::Random::Range(0, dirCount)];
}

void CatcherPitchData::RemoveDir(int dir) {
    // std::remove closes the gap and keeps the order, and what lies past dirCount no longer
    // counts. Removing 1 from 0, 1, 2, 3 leaves 0, 2, 3 with dirCount 3; an area already gone
    // changes nothing.
    dirCount = static_cast<int>(std::remove(dirs.begin(), dirs.begin() + dirCount, dir) - dirs.begin());
}

bool CatcherPitchRandomData::GetPitchStat(PitchStatType type, PlayerPitchStat& stat, int& dir) {
    dir = -1;
    if (pitchDatas.empty()) return false;
    const bool best = type == PitchStatType::BallPower || type == PitchStatType::Velocity ||
                      type == PitchStatType::Movement;
    if (best) SortPitchStats(type);
    const CatcherPitchData& chosen =
        best ? pitchDatas.back() : pitchDatas[engine::Random::Range(0, static_cast<int>(pitchDatas.size()))];
    // Copied out before the removal below, which may erase the very entry that chosen refers to.
    stat = chosen.pitchStat;
    dir = chosen.GetRandomDir();
    if (dir < 0) return false;
    RemoveDir(stat.pitchTID, dir);
    return true;
}

void CatcherPitchRandomData::RemoveDir(int pitchTID, int dir) {
    auto it = std::find_if(pitchDatas.begin(), pitchDatas.end(), [pitchTID](const CatcherPitchData& d) {
        return d.pitchStat.pitchTID == pitchTID;
    });
    if (it == pitchDatas.end()) return;
    it->RemoveDir(dir);
    if (!it->isValid()) pitchDatas.erase(it);
}

void CatcherPitchRandomData::Remove(int dir) {
    for (CatcherPitchData& d : pitchDatas) d.RemoveDir(dir);
    std::erase_if(pitchDatas, [](const CatcherPitchData& d) { return !d.isValid(); });
}

void CatcherPitchRandomData::SortPitchStats(PitchStatType type) {
    bool (*less)(const PlayerPitchStat&, const PlayerPitchStat&) = nullptr;
    switch (type) {
        case PitchStatType::Control:
            less = PlayerAttribute::SortByControl;
            break;
        case PitchStatType::BallPower:
            less = PlayerAttribute::SortByBallPower;
            break;
        case PitchStatType::Velocity:
            less = PlayerAttribute::SortByVelocity;
            break;
        case PitchStatType::Movement:
            less = PlayerAttribute::SortByMovement;
            break;
        default:
            // No comparison fits such a type, so the order stays as it is and the null pointer is
            // not called.
            return;
    }
    // Stable, so that equal stats keep the repertoire's order and a seed replays the same lead.
    SmallStableSort(pitchDatas.begin(), pitchDatas.end(),
                    [less](const CatcherPitchData& a, const CatcherPitchData& b) {
                        return less(a.pitchStat, b.pitchStat);
                    });
}

}  // namespace Match
