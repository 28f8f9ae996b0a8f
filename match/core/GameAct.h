#pragma once
#include "match/core/Batting.h"
#include "match/core/Change.h"
#include "match/core/Pitching.h"
#include "match/core/Steal.h"

namespace Match {

// The per-pitch decision maker: the pitching, steal, batting and substitution acts of the match, made once.
class GameAct {
  public:
    explicit GameAct(GameManager* gm) : pitching(gm), steal(gm), batting(gm), change(gm) {}

    void Reset() {
        pitching.Reset();
        steal.Reset();
        batting.Reset();
        change.Clear();
    }

    Pitching pitching;
    Steal steal;
    Batting batting;
    Change change;
};

}  // namespace Match
