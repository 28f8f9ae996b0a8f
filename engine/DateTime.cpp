/*
 * Turns a tick count into calendar parts, text or an OLE date, and an OLE date into ticks. The
 * part getters and both ToString forms go through Split, which works the calendar out anew on each
 * call. FromOADate ends in operator+, which holds its result inside the calendar.
 */
#include "engine/DateTime.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/TimeSpan.h"

namespace engine {

namespace {

struct Parts {
    int year;
    unsigned month, day;
    int64_t hour, minute, second;
};

// Needs ticks of zero or more, as the divisions truncate toward zero. The day count is moved to
// 1970, where chrono counts from: day 719,163 less 719,162 is day 1, 1970-01-02.
Parts Split(int64_t ticks) {
    using namespace std::chrono;
    constexpr int64_t kDaysBeforeUnixEpoch = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;
    const int64_t day = ticks / TimeSpan::TicksPerDay;
    const int64_t second = ticks % TimeSpan::TicksPerDay / TimeSpan::TicksPerSecond;
    const year_month_day date{sys_days{days{day - kDaysBeforeUnixEpoch}}};
    return {static_cast<int>(date.year()),
            static_cast<unsigned>(date.month()),
            static_cast<unsigned>(date.day()),
            second / 3600,
            second / 60 % 60,
            second % 60};
}

}  // namespace

DateTime DateTime::operator+(TimeSpan span) const {
    // Both limits are tested by subtraction, so a sum that would overflow is never formed; this
    // relies on ticks itself lying between 0 and MaxTicks.
    if (span.ticks > MaxTicks - ticks) return MaxValue();
    if (span.ticks < -ticks) return MinValue();
    return {ticks + span.ticks};
}

TimeSpan DateTime::operator-(DateTime other) const { return {ticks - other.ticks}; }

int DateTime::year() const { return Split(ticks).year; }
int DateTime::month() const { return static_cast<int>(Split(ticks).month); }
int DateTime::day() const { return static_cast<int>(Split(ticks).day); }
int DateTime::hour() const { return static_cast<int>(Split(ticks).hour); }
int DateTime::minute() const { return static_cast<int>(Split(ticks).minute); }
int DateTime::second() const { return static_cast<int>(Split(ticks).second); }

std::string DateTime::ToString() const { return ToString("yyyy-MM-dd HH:mm:ss"); }

std::string DateTime::ToString(std::string_view pattern) const {
    const Parts p = Split(ticks);
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        std::string_view rest = pattern.substr(i);
        // Near the end substr returns fewer characters, so a lone last "M" matches no token and is
        // copied.
        auto token = [&](std::string_view t) { return rest.substr(0, t.size()) == t; };
        if (token("yyyy")) {
            out += fmt::format("{:04}", p.year);
            i += 4;
        } else if (token("MM") || token("dd") || token("HH") || token("mm") || token("ss")) {
            int64_t value = token("MM")   ? p.month
                            : token("dd") ? p.day
                            : token("HH") ? p.hour
                            : token("mm") ? p.minute
                                          : p.second;
            out += fmt::format("{:02}", value);
            i += 2;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

namespace {
constexpr int64_t kOleEpochTicks = 599'264'352'000'000'000;  // 1899-12-30
}

double DateTime::ToOADate() const { return static_cast<double>(ticks - kOleEpochTicks) / 864'000'000'000.0; }

DateTime DateTime::FromOADate(double days) {
    // The half millisecond away from zero makes the truncating cast below round to the nearest:
    // 1.5 days gives 129,600,000.5, cut to 129,600,000 ms, noon on 1899-12-31.
    const double ms = days * 86'400'000.0 + (days >= 0 ? 0.5 : -0.5);
    // Negated so that NaN, which fails the comparison, gives MinValue instead of reaching the
    // cast.
    if (!(ms > -static_cast<double>(kOleEpochTicks / 10'000))) return MinValue();
    if (!(ms < static_cast<double>((MaxTicks - kOleEpochTicks) / 10'000))) return MaxValue();
    return DateTime{kOleEpochTicks} + TimeSpan{static_cast<int64_t>(ms) * 10'000};
}

}  // namespace engine
