#pragma once
#include "tables/PitchConditionTypes.h"

// How often a pitcher has thrown one kind of pitch in a match, and the first pitch of that kind.
struct PitchUseRateData {
    KindType type = KindType::None;
    int pitchTID = 0;
    int count = 0;
};
