#pragma once
#include "engine/Vector3.h"
#include "match/situation/HitResult.h"

namespace Match {

// One logged pitch of the at-bat: how it ended and where it was aimed in the zone.
struct PitchingData {
    HitResult result = HitResult::None;
    engine::Vector2 pitchPos;
};

}  // namespace Match
