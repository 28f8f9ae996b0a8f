#pragma once
#include "match/flow/Act.h"

struct AutoFormationData;

namespace Match {

// The defensive formation for the coming batter: the one set from outside, or for a computer
// defence (and when none is set) the first automatic rule that fits the game and the runners.
class Shift : public Act {
  public:
    explicit Shift(GameManager* gm) : Act(gm) {}

    void SetShiftFormationTID(int id) { shiftFormTID = id; }
    void Reset() { shiftFormTID = 0; }
    // Chooses the formation when it is to be automatic and hands it to the simulation's defence.
    void OnDefenseFormation();
    // The smallest rule id whose checks hold gives its formation group; none, the default formation.
    int GetAutoShiftFormationTID() const;
    // Score difference (the user's side first, else the visitors'), inning, outs, strikes, balls.
    bool CheckGameSituatution(const AutoFormationData& row) const;
    // The occupied bases, the runners' and the batter's running sense, his power and his hand.
    bool CheckRunnerSituation(const AutoFormationData& row) const;

    int shiftFormTID = 0;
};

}  // namespace Match
