#pragma once
enum class KindType;

namespace Match {

// How many pitches of one kind a team has thrown.
struct PitchKindAnalysisInfo {
    KindType kindType{};
    int count = 0;

    explicit PitchKindAnalysisInfo(KindType kind) : kindType(kind) {}
};

}  // namespace Match
