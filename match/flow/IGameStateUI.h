#pragma once
#include "match/situation/GameStateType.h"

// A panel that follows the match's states.
class IGameStateUI {
  public:
    virtual ~IGameStateUI() = default;
    // An inactive panel is still entered but neither updated nor exited.
    virtual bool isActive() const = 0;
    virtual void OnEnter(GameStateType type) = 0;
    virtual void OnUpdate(GameStateType type) = 0;
    virtual void OnExit(GameStateType type) = 0;
};
