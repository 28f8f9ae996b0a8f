#pragma once
#include "match/flow/Pitching.h"
#include "match/situation/BattingTypes.h"
#include "match/situation/PitchRelease.h"

namespace Match {

class GameInfo;
class PitchingGaugeInfo;
class PitchingInfo;
struct PitchingPredictionData;

// What the user's pitching controls have chosen for the pitch: a view of the match state's chosen
// prediction, stored grade and gauge areas, plus whether the ready phase is over. Each value
// falls back (Max, 0, 4 or false) while no prediction is chosen.
class Pitching::SetInfo {
  public:
    explicit SetInfo(GameInfo* info) : gameInfo(info) {}

    // No prediction, no grade (Max), the ready phase not over.
    void Init();
    // A null data clears the choice.
    void SetPredictionData(const PitchingPredictionData* data);
    void SetPitchRelease(PitchRelease release);
    // Grades the gauge rate with the gauge areas (and their careless roll) and stores the grade.
    void SetPitchRelease(float gaugeRate);
    void SetIsSelectNext(bool value) { isSelectNext = value; }
    // The gauge loads the areas and control row of that control value.
    void SetGaugeAreaRate(int control);

    const PitchingPredictionData* predictionData() const;
    PitchingInfo* pitchingInfo() const;
    PitchingGaugeInfo* pitchingGaugeInfo() const;
    PitchRelease pitchRelease() const;
    int control() const;
    int ballPower() const;
    int velocity() const;
    int pitchTID() const;
    PitchDirectionType direction() const;
    bool isStrike() const;

    GameInfo* gameInfo;
    bool isSelectNext = false;
};

}  // namespace Match
