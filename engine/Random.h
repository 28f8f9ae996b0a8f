#pragma once
#include <cstdint>

namespace engine {

// The seedable source of randomness (xoshiro128**), one per thread. A match is reproducible from
// its seed.
class Random {
  public:
    static void InitState(uint32_t seed);
    // The seed of this thread's last InitState (0x5EED before any).
    static uint32_t seed();
    // Integer in [min, max) — the top is exclusive; min when max <= min.
    static int Range(int min, int max);
    // Float in [min, max] — both ends inclusive.
    static float Range(float min, float max);
    // Float in [0, 1], both ends inclusive.
    static float value();
    static uint32_t NextUInt();
};

}  // namespace engine
