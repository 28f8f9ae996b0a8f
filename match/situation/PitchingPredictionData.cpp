/*
 * Builds a proposed pitch from a catcher's slot, fixing its speed once at construction, and
 * compares proposals by what is thrown and where.
 */
#include "match/situation/PitchingPredictionData.h"

#include <algorithm>

#include "engine/Random.h"

namespace Match {

namespace {

PitchDirectionType AreaOf(int direction) {
    const bool inZone = direction >= 0 && direction < static_cast<int>(PitchDirectionType::Max);
    return inZone ? static_cast<PitchDirectionType>(direction) : PitchDirectionType::Max;
}

}  // namespace

PitchingPredictionData::PitchingPredictionData(const CatcherLeadSlotData& slot)
    : direction(AreaOf(slot.direction)),
      pitchTID(slot.pitchStat.pitchTID),
      isStrike(slot.isStrike),
      isDetect(slot.isDetect),
      pitchStat(slot.pitchStat),
      detect(slot.detect) {
    const int top = pitchStat.velocity();
    // The upper bound is excluded, hence the + 1: velocity 150 with speedMin 5 draws from 145 to
    // 150.
    velocity = engine::Random::Range(top - std::max(slot.speedMin, 0), top + 1);
}

// Speed is left out, so two draws from one slot compare equal.
bool PitchingPredictionData::IsEqual(const PitchingPredictionData& other) const {
    return pitchTID == other.pitchTID && direction == other.direction && isStrike == other.isStrike;
}

}  // namespace Match
