#pragma once
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct TimeSpan;

// A local date and time in 100-nanosecond ticks since 0001-01-01 00:00:00, between MinValue and
// MaxValue (the last tick of 9999-12-31). Arithmetic saturates at the two ends instead of leaving
// the range, so a duration too long for the calendar ends at MaxValue.
struct DateTime {
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    int64_t ticks = 0;

    static constexpr DateTime MinValue() { return {0}; }
    static constexpr DateTime MaxValue() { return {MaxTicks}; }

    DateTime operator+(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const;

    // "yyyy-MM-dd HH:mm:ss".
    // The calendar parts of the moment.
    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;

    std::string ToString() const;
    // The pattern with "yyyy", "MM", "dd", "HH", "mm" and "ss" replaced by the parts (zero-padded);
    // anything else stands as written.
    std::string ToString(std::string_view pattern) const;
    // An OLE Automation date: days since 1899-12-30, the fraction the time of day (to the
    // millisecond); dates outside the calendar saturate.
    static DateTime FromOADate(double days);
    // The same form back (for dates from 1899-12-30 on, the only ones the game sends).
    double ToOADate() const;

    constexpr bool operator==(const DateTime&) const = default;
    constexpr auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
