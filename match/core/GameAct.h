#pragma once
#include "match/core/Batting.h"
#include "match/core/Pitching.h"

namespace Match {

// The per-pitch decision maker: the pitching and batting acts of the match, made once.
class GameAct {
  public:
    explicit GameAct(GameManager* gm) : pitching(gm), batting(gm) {}

    void Reset() {
        pitching.Reset();
        batting.Reset();
    }

    Pitching pitching;
    Batting batting;
};

}  // namespace Match
