#include "engine/DateTime.h"

#include <fmt/format.h>

#include <chrono>

namespace engine {

std::string DateTime::ToString() const {
    using namespace std::chrono;
    constexpr int64_t kDaysBeforeUnixEpoch = UnixEpochTicks / TimeSpan::TicksPerDay;
    const int64_t day = ticks / TimeSpan::TicksPerDay;
    const int64_t second = ticks % TimeSpan::TicksPerDay / TimeSpan::TicksPerSecond;
    const year_month_day date{sys_days{days{day - kDaysBeforeUnixEpoch}}};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), second / 3600,
                       second / 60 % 60, second % 60);
}

}  // namespace engine
