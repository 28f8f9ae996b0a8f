#pragma once
#include <map>

#include "match/ball/PitchKindAnalysisInfo.h"

namespace Match {

// One side of a running match.
class Team {
  public:
    // The pitches of each kind this side has thrown; a kind appears with its first pitch.
    std::map<KindType, PitchKindAnalysisInfo> dicPitchKind;

    // Counts one pitch of the kind.
    void AddPitchKind(KindType kind);
};

}  // namespace Match
