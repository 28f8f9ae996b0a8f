#pragma once
#include "engine/DateTime.h"
#include "engine/TimeSpan.h"

// How long ago a moment was, against the device clock, read anew on every call.
struct PastTimer {
    engine::DateTime destTime;

    // The moment lies that many seconds (that span) in the past.
    void Active(int seconds);
    void Active(engine::TimeSpan time);

    engine::TimeSpan pastTime() const;
    int days() const { return pastTime().days(); }
    int hours() const { return pastTime().hours(); }
    int minutes() const { return pastTime().minutes(); }
    int seconds() const { return pastTime().seconds(); }
    double totalDays() const { return pastTime().totalDays(); }
    double totalHours() const { return pastTime().totalHours(); }
    double totalMinutes() const { return pastTime().totalMinutes(); }
    double totalSeconds() const { return pastTime().totalSeconds(); }
};
