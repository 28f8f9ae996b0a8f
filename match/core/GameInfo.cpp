#include "match/core/GameInfo.h"

namespace Match {

void GameInfo::Reset() {
    hitResult = HitResult::None;
    pitchingInfo_ = PitchingInfo{};
    pitchingGaugeInfo_ = PitchingGaugeInfo{};
    pitchingPredictionList_.Reset();
    listPitching_.clear();
}

void GameInfo::AddPitchingData(float x, float y) {
    listPitching_.push_back({hitResult, engine::Vector2(x, y)});
}

const PitchingPredictionData* GameInfo::predictionData() const {
    return pitchingInfo_.predictionData ? &*pitchingInfo_.predictionData : nullptr;
}

}  // namespace Match
