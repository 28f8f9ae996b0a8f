/*
 * Looks up proposals by index or at random, answering a bad index with a fallback value.
 */
#include "match/situation/PitchingPredictionList.h"

#include "engine/Random.h"

namespace Match {

const PitchingPredictionData* PitchingPredictionList::GetPredictData(int index) const {
    // The pointer leads into the vector, so adding a proposal or resetting the list can invalidate
    // it.
    return index >= 0 && index < Count() ? &listPredictData[index] : nullptr;
}

const PitchingPredictionData* PitchingPredictionList::GetRandomData() const {
    // Emptiness is tested first because the random index is 0 even then.
    return listPredictData.empty() ? nullptr : &listPredictData[GetRandomIndex()];
}

int PitchingPredictionList::GetRandomIndex() const { return engine::Random::Range(0, Count()); }

int PitchingPredictionList::GetPitchTID(int index) const {
    const PitchingPredictionData* data = GetPredictData(index);
    return data ? data->pitchTID : -1;
}

}  // namespace Match
