#pragma once
#include <vector>

#include "match/characters/PitchUseRateData.h"

namespace Match {
class Player;
}

// How often a pitcher has thrown each kind of pitch during a match: one entry per kind, in the
// order the kinds were first met, each keeping the first pitch id of its kind.
class PlayerPitchUseRate {
  public:
    // One entry, count 0, per kind of the player's current repertoire; none without a player or
    // without attributes.
    explicit PlayerPitchUseRate(const Match::Player* player);

    std::vector<PitchUseRateData> pitchData;

    // Adds an entry for a kind not met yet; a kind already met keeps its first pitch id.
    void AddPitchType(KindType type, int pitchTID);
    // One more pitch of the kind; a kind without an entry is ignored.
    void AddPitchCount(KindType type);

    int GetAllPitchCount() const;
    // 0 for a kind without an entry.
    int GetPitchUseCount(KindType type) const;
    // The kind's share of all pitches in percent; 0 while the kind has no pitch.
    float GetPitchUseRate(KindType type) const;

  private:
    PitchUseRateData* Find(KindType type);
    const PitchUseRateData* Find(KindType type) const;
};
