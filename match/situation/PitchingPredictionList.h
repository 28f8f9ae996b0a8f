#pragma once
#include <vector>

#include "match/situation/PitchingPredictionData.h"

namespace Match {

// The pitches the catcher proposes for the current pitch, in the order they were added.
class PitchingPredictionList {
  public:
    std::vector<PitchingPredictionData> listPredictData;

    int Count() const { return static_cast<int>(listPredictData.size()); }
    void Reset() { listPredictData.clear(); }
    // Appends a proposal made from the slot (its speed is drawn then).
    void AddPredictData(const CatcherLeadSlotData& slot) { listPredictData.emplace_back(slot); }
    // The proposal at index, or null outside 0 to Count - 1.
    const PitchingPredictionData* GetPredictData(int index) const;
    // A uniformly chosen proposal, or null when the list is empty.
    const PitchingPredictionData* GetRandomData() const;
    // A uniformly chosen index; 0 when the list is empty.
    int GetRandomIndex() const;
    // The pitch of the proposal at index, or -1 outside 0 to Count - 1.
    int GetPitchTID(int index) const;
};

}  // namespace Match
