#pragma once

// One action run by its number through AppMove.
class IAction {
  public:
    virtual ~IAction() = default;
    virtual void Action() = 0;
};
