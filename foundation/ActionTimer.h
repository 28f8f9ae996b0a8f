#pragma once
#include <functional>

#include "foundation/ExpireTimer.h"

// A one-shot timer on the device clock: armed for timeSec seconds, it runs its action in the first
// Action call at or after its expiry and then clears itself. The action runs after the clearing,
// so it may arm the timer again.
class ActionTimer {
  public:
    using Callback = std::function<void()>;

    ActionTimer(int timeSec, Callback action) { Refresh(timeSec, std::move(action)); }

    // Arms the timer for timeSec seconds from now; 0 seconds or less never fires.
    void Refresh(int timeSec, Callback action);
    // False while unarmed (timeSec 0 or less), else whether the expiry has passed.
    bool isExpire() const;
    // Runs the action once the armed timer has expired; nothing otherwise.
    void Action();
    // Clears the timer without running its action.
    void Expire();

    int timeSec = 0;
    bool isStart = false;
    ExpireTimer remainTimer;
    Callback action;
};
