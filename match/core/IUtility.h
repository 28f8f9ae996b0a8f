#pragma once

class GameManager;

// The base of the match's static helpers: the running match's manager on this thread, set by its
// constructor.
class IUtility {
  public:
    static inline thread_local GameManager* gameMgr = nullptr;
};
