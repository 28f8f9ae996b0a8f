#pragma once
#include "tables/PitchConditionTypes.h"

namespace Match {

// How many pitches of one kind a team has thrown.
struct PitchKindAnalysisInfo {
    KindType kindType = KindType::None;
    int count = 0;

    explicit PitchKindAnalysisInfo(KindType kind) : kindType(kind) {}
};

}  // namespace Match
