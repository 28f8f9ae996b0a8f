/*
 * Takes each reading from the replaceable source or, with none set, the system clock, then adds
 * one offset shared by the local and UTC readings. The offset is kept apart from the source, so
 * replacing the source does not clear it, and successive advances add up.
 */
#include "engine/DeviceClock.h"

#include <atomic>
#include <chrono>
#include <ctime>

#include "engine/TimeSpan.h"

namespace engine {
namespace {

DeviceClock::Source& CurrentSource() {
    static DeviceClock::Source source;
    return source;
}

std::atomic<int64_t>& Ahead() {
    static std::atomic<int64_t> ticks{0};
    return ticks;
}

DateTime SystemNow(bool local) {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    auto sinceEpoch =
        duration_cast<duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>>(now.time_since_epoch());
    // tm_gmtoff is the seconds east of UTC at this moment, summer time included: at UTC+9, 32,400
    // s adds 324,000,000,000 ticks.
    const int64_t offset = local ? parts.tm_gmtoff * TimeSpan::TicksPerSecond : 0;
    return {DateTime::UnixEpochTicks + sinceEpoch.count() + offset};
}

}  // namespace

DateTime DeviceClock::Now() {
    const Source& source = CurrentSource();
    return (source ? source() : SystemNow(true)) + TimeSpan{Ahead().load(std::memory_order_relaxed)};
}

DateTime DeviceClock::UtcNow() {
    const Source& source = CurrentSource();
    return (source ? source() : SystemNow(false)) + TimeSpan{Ahead().load(std::memory_order_relaxed)};
}

void DeviceClock::SetSource(Source source) { CurrentSource() = std::move(source); }

// Relaxed order is enough, as the count stands alone and publishes no other data.
void DeviceClock::Advance(TimeSpan time) { Ahead().fetch_add(time.ticks, std::memory_order_relaxed); }

}  // namespace engine
