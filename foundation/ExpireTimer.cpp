/*
 * Turns a duration or a date into an expiry time on the device clock and compares it with the
 * clock at each query. Ordinary durations meet in the TimeSpan overload, which adds the current
 * time, while the smallest and largest values are stored as the ends of the DateTime range.
 */
#include "foundation/ExpireTimer.h"

#include <cfloat>

#include "engine/DeviceClock.h"
#include "engine/TimeSpan.h"

namespace {

// Durations too long for a tick count saturate to the sentinel of their sign.
engine::TimeSpan TicksOf(float seconds) {
    float ticks = seconds * static_cast<float>(engine::TimeSpan::TicksPerSecond);
    // As a float this limit is 2^63, one past the largest int64_t; converting such a value to
    // int64_t would be undefined, so it is caught before the cast.
    if (ticks >= 9.2233720e18f) return engine::TimeSpan::MaxValue();
    if (ticks <= -9.2233720e18f) return engine::TimeSpan::MinValue();
    return {static_cast<int64_t>(ticks)};
}

}  // namespace

void ExpireTimer::Active(float seconds) {
    if (seconds == -FLT_MAX) {
        expireTime = engine::DateTime::MinValue();
    } else if (seconds == FLT_MAX) {
        expireTime = engine::DateTime::MaxValue();
    } else {
        Active(TicksOf(seconds));
    }
}

void ExpireTimer::Active(int seconds) { Active(engine::TimeSpan::FromSeconds(seconds)); }

void ExpireTimer::Active(int hours, int minutes, int seconds) {
    Active(engine::TimeSpan::FromHMS(hours, minutes, seconds));
}

void ExpireTimer::Active(engine::TimeSpan time) {
    // The two extremes skip the addition, which could run past the DateTime range; a span of 90
    // seconds gives now plus 90 seconds.
    if (time == engine::TimeSpan::MinValue()) {
        expireTime = engine::DateTime::MinValue();
    } else if (time == engine::TimeSpan::MaxValue()) {
        expireTime = engine::DateTime::MaxValue();
    } else {
        expireTime = engine::DeviceClock::Now() + time;
    }
}

void ExpireTimer::Active(engine::DateTime dtTime) { Active(dtTime - engine::DeviceClock::Now()); }

// The bound is inclusive: a timer set for 0 seconds has expired at once.
bool ExpireTimer::isExpire() const { return expireTime <= engine::DeviceClock::Now(); }

// Turns negative once the expiry has passed; the readings below come from this span and are not
// clamped to zero.
engine::TimeSpan ExpireTimer::remainTime() const { return expireTime - engine::DeviceClock::Now(); }

int ExpireTimer::days() const { return remainTime().days(); }
int ExpireTimer::hours() const { return remainTime().hours(); }
int ExpireTimer::minutes() const { return remainTime().minutes(); }
int ExpireTimer::seconds() const { return remainTime().seconds(); }
double ExpireTimer::totalDays() const { return remainTime().totalDays(); }
double ExpireTimer::totalHours() const { return remainTime().totalHours(); }
double ExpireTimer::totalMinutes() const { return remainTime().totalMinutes(); }
double ExpireTimer::totalSeconds() const { return remainTime().totalSeconds(); }
