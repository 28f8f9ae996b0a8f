#pragma once
#include "match/characters/CurrentGameManager.h"

// The base of the match's static helpers: they reach the thread's current match's manager.
class IUtility {
  public:
    static constexpr CurrentGameManager gameMgr{};
};
