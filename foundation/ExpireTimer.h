#pragma once
#include "engine/DateTime.h"

namespace engine {
struct TimeSpan;
}

// The moment something ends (an offer, an event, a season, a wait), on the device's local clock
// (engine::DeviceClock), which every query reads anew: the timer runs on while the app is paused,
// and moving the device clock moves the remaining time. A timer never set is expired.
class ExpireTimer {
  public:
    // -FLT_MAX expires at once, FLT_MAX never expires; otherwise seconds × 10^7 ticks, the product
    // taken in single precision and truncated toward zero.
    void Active(float seconds);
    void Active(int seconds);
    // Each part may exceed its usual range or be negative.
    void Active(int hours, int minutes, int seconds);
    // TimeSpan::MinValue expires at once, TimeSpan::MaxValue never expires; otherwise from now.
    void Active(engine::TimeSpan time);
    // Expires at that moment.
    void Active(engine::DateTime dtTime);

    bool isExpire() const;
    // Negative after expiry.
    engine::TimeSpan remainTime() const;
    int days() const;
    int hours() const;
    int minutes() const;
    int seconds() const;
    double totalDays() const;
    double totalHours() const;
    double totalMinutes() const;
    double totalSeconds() const;
    engine::DateTime endDate() const { return expireTime; }

    engine::DateTime expireTime = engine::DateTime::MinValue();
};
