#pragma once

class GameManager;

// The base of the match's static helpers: the running match's manager, set by its constructor.
class IUtility {
  public:
    static inline GameManager* gameMgr = nullptr;
};
