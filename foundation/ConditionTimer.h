#pragma once
#include "foundation/Singleton.h"

// One-shot and day-long timers that run registered actions.
class ConditionTimer : public Singleton<ConditionTimer> {
  public:
    // Leaves the manager fresh: it may run again after every return to the login scene.
    void Initialize();
    void Destroy();
    // Every frame, from the app root.
    void OnUpdate();

  private:
    friend class Singleton<ConditionTimer>;
    ConditionTimer() = default;
};
