/*
 * Arms, polls and clears a one-shot countdown that fires only from a call to Action.
 */
#include "foundation/ActionTimer.h"

void ActionTimer::Refresh(int seconds, Callback callback) {
    timeSec = seconds;
    action = std::move(callback);
    isStart = true;
    remainTimer.Active(seconds);
}

bool ActionTimer::isExpire() const { return timeSec > 0 && remainTimer.isExpire(); }

void ActionTimer::Action() {
    if (!isStart || timeSec <= 0 || !remainTimer.isExpire()) return;
    // Moved out first, because Expire nulls the member before the callback runs.
    Callback fired = std::move(action);
    Expire();
    if (fired) fired();
}

void ActionTimer::Expire() {
    timeSec = 0;
    isStart = false;
    action = nullptr;
    remainTimer.Active(0);
}
