#pragma once

// One state of a TStateManager: entered when the machine changes to it, executed once per frame
// while it is current, exited when the machine leaves it.
class IState {
  public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void Exit() = 0;
};
