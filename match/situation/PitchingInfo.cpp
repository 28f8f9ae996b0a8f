/*
 * Clears the chosen pitch together with its grade, and reads its direction only when one is
 * chosen.
 */
#include "match/situation/PitchingInfo.h"

namespace Match {

void PitchingInfo::Reset() {
    predictionData.reset();
    pitchingResult = static_cast<int>(PitchRelease::Max);
}

PitchDirectionType PitchingInfo::pitchDirection() const {
    return predictionData ? predictionData->direction : PitchDirectionType::Max;
}

}  // namespace Match
