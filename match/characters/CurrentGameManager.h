#pragma once

class GameManager;

// The manager of the thread's current match, looked up at every use: what the match's static
// helpers name as their manager. Reads as a GameManager pointer, null outside a match.
class CurrentGameManager {
  public:
    operator GameManager*() const;
    GameManager* operator->() const { return *this; }
};
