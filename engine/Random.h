#pragma once
#include <cstdint>

#include "engine/RandomStream.h"

namespace engine {

// The seedable source of randomness (xoshiro128**). Each thread has its own source, and a match
// keeps one of its own that draws come from while it is the thread's current match, so a match is
// reproducible from its seed whatever else the thread runs.
class Random {
  public:
    using Source = RandomStream;
    // Draws on this thread come from source from now on (from the thread's own one for null).
    static void Use(Source* source);
    // The thread's own source, which draws come from while no other is in use.
    static Source& ThreadSource();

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
