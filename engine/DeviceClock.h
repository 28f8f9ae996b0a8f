#pragma once
#include <functional>

#include "engine/DateTime.h"

namespace engine {

// The device's local date and time, read anew on every call: the one wall clock the game reads
// outside the loop (expiry moments of offers, events and waits). Tests replace its source.
class DeviceClock {
  public:
    using Source = std::function<DateTime()>;

    static DateTime Now();
    // The same moment in UTC; a replaced source stands for both clocks.
    static DateTime UtcNow();
    // Replaces the clock; an empty source restores the system's local clock.
    static void SetSource(Source source);
    // Sets the clock forward by `time` (back, for a negative one) from now on, whatever its
    // source, as a person sets a device's clock: what waits on it ends that much sooner. A
    // scripted player lets a passing notice go by this way instead of waiting it out.
    static void Advance(TimeSpan time);
};

}  // namespace engine
