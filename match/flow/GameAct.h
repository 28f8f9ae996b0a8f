#pragma once
#include "match/flow/Batting.h"
#include "match/flow/Change.h"
#include "match/flow/Pitching.h"
#include "match/flow/Shift.h"
#include "match/flow/Steal.h"

namespace Match {

// The per-pitch decision maker: the pitching, steal, shift, batting and substitution acts of the match, made
// once.
class GameAct {
  public:
    explicit GameAct(GameManager* gm) : pitching(gm), steal(gm), shift(gm), batting(gm), change(gm) {}

    void Reset() {
        pitching.Reset();
        steal.Reset();
        shift.Reset();
        batting.Reset();
        change.Clear();
    }

    Pitching pitching;
    Steal steal;
    Shift shift;
    Batting batting;
    Change change;
};

}  // namespace Match
