#pragma once
#include <string>

#include "match/flow/GameSituationType.h"

namespace Unit {

// The texts of a play's result in the play-by-play's words: a short form for tables, a long form
// for lines, and the long form with the runs it drove in (or, for a home run, its kind).
class Utility {
  public:
    // "-" for a type without a text.
    static std::string GetResultShortString(Match::GameSituationType type);
    static std::string GetResultFromSituationType(Match::GameSituationType type);
    static std::string GetResultFromSituationType(Match::GameSituationType type, int extraValue);
};

}  // namespace Unit
