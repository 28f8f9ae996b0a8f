#pragma once
#include <optional>

#include "match/situation/PitchRelease.h"
#include "match/situation/PitchingPredictionData.h"

namespace Match {

// The pitch chosen for the current at-bat and its release grade.
class PitchingInfo {
  public:
    std::optional<PitchingPredictionData> predictionData;
    // A PitchRelease value: Excellent (0) when created, Max (5) after Reset.
    int pitchingResult = static_cast<int>(PitchRelease::Excellent);

    void SetPredictionData(const PitchingPredictionData& data) { predictionData = data; }
    void SetPitchingResult(PitchRelease grade) { pitchingResult = static_cast<int>(grade); }
    // No prediction, no grade.
    void Reset();

    // Each value falls back (Max, false or 0) while no prediction is chosen.
    PitchDirectionType pitchDirection() const;
    bool pitchLureBall() const { return predictionData && !predictionData->isStrike; }
    bool isStrike() const { return predictionData && predictionData->isStrike; }
    int pitchTID() const { return predictionData ? predictionData->pitchTID : 0; }
    int control() const { return predictionData ? predictionData->pitchStat.control() : 0; }
    int ballPower() const { return predictionData ? predictionData->pitchStat.ballPower() : 0; }
    int velocity() const { return predictionData ? predictionData->velocity : 0; }
};

}  // namespace Match
