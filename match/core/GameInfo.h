#pragma once
#include <vector>

#include "match/ball/PitchingData.h"
#include "match/ball/PitchingGaugeInfo.h"
#include "match/ball/PitchingInfo.h"
#include "match/ball/PitchingPredictionList.h"
#include "match/core/HitResult.h"

namespace Match {

// The shared state of the running match that the acts and the HUD read and write.
class GameInfo {
  public:
    // How the current pitch ended; logged with every pitch.
    HitResult hitResult = HitResult::None;

    // Starts with fresh records, as after Reset.
    GameInfo() = default;

    // Fresh pitching records for a new match: no prediction, grade Excellent, no gauge areas, no
    // proposals, an empty pitch log, no hit result.
    void Reset();
    // Clears the pitch choice and its grade when the batter gets ready for a pitch.
    void ResetReleaseResult() { pitchingInfo_.Reset(); }

    void SetPitchingData(const PitchingPredictionData& data) { pitchingInfo_.SetPredictionData(data); }
    void SetPitchingResult(PitchRelease grade) { pitchingInfo_.SetPitchingResult(grade); }

    // Appends the current hit result with the pitch target (x, y) to the pitch log.
    void AddPitchingData(float x, float y);
    // Empties the pitch log (a new batter, a new inning).
    void ClearPitchingData() { listPitching_.clear(); }
    const std::vector<PitchingData>& listPitching() const { return listPitching_; }

    PitchingInfo& pitchingInfo() { return pitchingInfo_; }
    PitchingGaugeInfo& pitchingGaugeInfo() { return pitchingGaugeInfo_; }
    PitchingPredictionList& pitchingPredictionList() { return pitchingPredictionList_; }

    int pitchingResult() const { return pitchingInfo_.pitchingResult; }
    PitchRelease enum_pitchingResult() const {
        return static_cast<PitchRelease>(pitchingInfo_.pitchingResult);
    }
    PitchDirectionType pitchDirection() const { return pitchingInfo_.pitchDirection(); }
    bool pitchLureBall() const { return pitchingInfo_.pitchLureBall(); }
    // The chosen proposal, or null.
    const PitchingPredictionData* predictionData() const;

  private:
    PitchingInfo pitchingInfo_;
    PitchingGaugeInfo pitchingGaugeInfo_;
    PitchingPredictionList pitchingPredictionList_;
    std::vector<PitchingData> listPitching_;
};

}  // namespace Match
