#pragma once

class GameManager;

// The manager of the thread's current match, looked up at every use: what the match's static
// helpers name as their manager. Reads as a GameManager pointer, null outside a match. The flow,
// which knows the thread's match, defines the conversion (match/flow/CurrentGameManager.cpp).
class CurrentGameManager {
  public:
    operator GameManager*() const;
    GameManager* operator->() const { return *this; }
};
