#pragma once
#include "match/core/Batting.h"
#include "match/core/Change.h"
#include "match/core/Pitching.h"

namespace Match {

// The per-pitch decision maker: the pitching, batting and substitution acts of the match, made once.
class GameAct {
  public:
    explicit GameAct(GameManager* gm) : pitching(gm), batting(gm), change(gm) {}

    void Reset() {
        pitching.Reset();
        batting.Reset();
        change.Clear();
    }

    Pitching pitching;
    Batting batting;
    Change change;
};

}  // namespace Match
