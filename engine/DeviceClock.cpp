#include "engine/DeviceClock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

DeviceClock::Source& CurrentSource() {
    static DeviceClock::Source source;
    return source;
}

DateTime SystemLocalNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    auto sinceEpoch =
        duration_cast<duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>>(now.time_since_epoch());
    return {DateTime::UnixEpochTicks + sinceEpoch.count() + local.tm_gmtoff * TimeSpan::TicksPerSecond};
}

}  // namespace

DateTime DeviceClock::Now() {
    const Source& source = CurrentSource();
    return source ? source() : SystemLocalNow();
}

void DeviceClock::SetSource(Source source) { CurrentSource() = std::move(source); }

}  // namespace engine
