#pragma once
#include <compare>
#include <cstdint>
#include <limits>

namespace engine {

// A signed duration in 100-nanosecond ticks. The components (days, hours 0-23, minutes 0-59,
// seconds 0-59) are truncated toward zero and carry the sign of the duration.
struct TimeSpan {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    int64_t ticks = 0;

    static constexpr TimeSpan MinValue() { return {std::numeric_limits<int64_t>::min()}; }
    static constexpr TimeSpan MaxValue() { return {std::numeric_limits<int64_t>::max()}; }
    // Whole seconds; hours, minutes and seconds may exceed their usual ranges or be negative.
    static constexpr TimeSpan FromSeconds(int64_t seconds) { return {seconds * TicksPerSecond}; }
    static constexpr TimeSpan FromHMS(int hours, int minutes, int seconds) {
        return FromSeconds(int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds);
    }

    constexpr int days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr double totalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    constexpr double totalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double totalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double totalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }

    constexpr bool operator==(const TimeSpan&) const = default;
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

}  // namespace engine
