#pragma once
#include <array>
#include <vector>

#include "tables/PlayerPitchStat.h"

namespace Match {

// One pitch of the pitcher with the areas it may still be suggested for.
struct CatcherPitchData {
    PlayerPitchStat pitchStat;
    // The free areas in their first order, kept inline: a lead fills a pool every pitch.
    std::array<int, 4> dirs{0, 1, 2, 3};
    int dirCount = 4;

    bool isValid() const { return dirCount > 0; }
    // One of the free areas at random; -1 when none is left.
    int GetRandomDir() const;
    void RemoveDir(int dir);
};

// The pitches a catcher may still suggest in one lead, each with its free areas, so that no pitch
// is suggested twice for one area.
class CatcherPitchRandomData {
  public:
    void Add(const PlayerPitchStat& stat) { pitchDatas.push_back({stat}); }
    // For BallPower, Velocity or Movement the pitch highest in that stat, else one at random; then
    // one of its free areas, which is taken from it. False (dir -1) when the pool is empty or the
    // pitch has no area left.
    bool GetPitchStat(PitchStatType type, PlayerPitchStat& stat, int& dir);
    // Takes the area from the first entry of the pitch, dropping the entry once it has none.
    void RemoveDir(int pitchTID, int dir);
    // Takes the area from every entry, dropping those left with none.
    void Remove(int dir);
    void SortPitchStats(PitchStatType type);
    int Count() const { return static_cast<int>(pitchDatas.size()); }

    std::vector<CatcherPitchData> pitchDatas;
};

}  // namespace Match
