#pragma once
#include <memory>
#include <vector>

#include "match/flow/GameSituationInfo.h"

namespace Match {

// The play-by-play of a match: its entries in the order appended, numbered in one sequence.
// Entries restored with their numbers and entries made afterwards continue that sequence without
// gaps or repeats.
class GameSituation {
  public:
    // Room for the larger of 16 and capacity entries.
    explicit GameSituation(int capacity = 16);

    // Both empty the log and restart the numbering.
    void Initialize();
    void Destroy() { Initialize(); }

    // An unnumbered entry (sequence 0 or less) gets the next number; a numbered one keeps it and
    // the numbering continues after the highest number seen. Then the entry is appended.
    void Happend(GameSituationInfo info);

    int count() const { return static_cast<int>(lstInfo.size()); }
    // The entry at position i, or null outside 0 .. count - 1.
    const GameSituationInfo* Item(int i) const;
    // The same numbering and a copy of every entry.
    std::unique_ptr<GameSituation> Clone() const;

    std::vector<GameSituationInfo> lstInfo;
    int index = 0;  // the highest sequence number seen
};

}  // namespace Match
