#pragma once
#include <cstdint>

namespace engine {

// A seedable source of its own, with the ranges of Random: for draws that must leave the thread's
// shared source where it is (what only watches a match must not change how it plays).
class RandomStream {
  public:
    explicit RandomStream(uint32_t seed = 0x5EED) { InitState(seed); }
    void InitState(uint32_t seed);
    // Integer in [min, max) — the top is exclusive; min when max <= min.
    int Range(int min, int max);
    // Float in [min, max] — both ends inclusive.
    float Range(float min, float max);
    uint32_t NextUInt();
    bool operator==(const RandomStream&) const = default;

  private:
    uint32_t state_[4]{};
};

}  // namespace engine
