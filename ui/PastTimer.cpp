/*
 * Stores one past moment and measures from it at every read.
 */
#include "ui/PastTimer.h"

#include "engine/DeviceClock.h"

void PastTimer::Active(int seconds) { Active(engine::TimeSpan::FromSeconds(seconds)); }

void PastTimer::Active(engine::TimeSpan time) {
    // Active(90) at 12:00:00 stores 11:58:30; ten seconds later pastTime() gives 100 seconds.
    destTime = engine::DeviceClock::Now() + engine::TimeSpan{-time.ticks};
}

engine::TimeSpan PastTimer::pastTime() const { return engine::DeviceClock::Now() - destTime; }
