#pragma once
#include "foundation/GameData.h"
#include "match/core/SetInfo.h"

// Everything a match of one content mode is built from; one per mode, owned by its manager.
class DataManager {
  public:
    DataManager(GameMode mode, GameSubMode subMode) : gameMode_(mode), gameSubMode_(subMode) {}

    GameMode gameMode() const { return gameMode_; }
    GameSubMode gameSubMode() const { return gameSubMode_; }

    // Clears the previous match's set-up; true.
    bool Initialize() {
        setInfo = {};
        return true;
    }

    Match::SetInfo setInfo;  // the match's set-up

  private:
    GameMode gameMode_;
    GameSubMode gameSubMode_;
};
