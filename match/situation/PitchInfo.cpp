#include "match/situation/PitchInfo.h"

#include "match/flow/MatchUtility.h"

namespace Match {

void PitchInfo::Reset() {
    const engine::Vector3 centre = MatchUtility::strikeZoneCenter();
    *this = PitchInfo();
    pitchPos = indicatorPos = engine::Vector2(centre.x, centre.y);
}

}  // namespace Match
