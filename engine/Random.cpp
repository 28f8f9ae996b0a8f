#include "engine/Random.h"

namespace engine {
namespace {

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint32_t SplitMix(uint32_t& s) {
    uint32_t z = (s += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

// Each thread's own source is seeded alike at its start, so the matches of several threads never
// draw from one another's.
Random::Source FirstSource() {
    Random::Source source;
    uint32_t seed = 0x5EED;
    for (uint32_t& s : source.state) s = SplitMix(seed);
    return source;
}

thread_local Random::Source g_own = FirstSource();
thread_local Random::Source* g_source = nullptr;

Random::Source& Drawn() { return g_source ? *g_source : g_own; }

}  // namespace

void Random::Use(Source* source) { g_source = source; }

Random::Source& Random::ThreadSource() { return g_own; }

void Random::InitState(uint32_t seed) {
    for (uint32_t& s : Drawn().state) s = SplitMix(seed);
}

uint32_t Random::NextUInt() {
    uint32_t* state = Drawn().state;
    const uint32_t result = Rotl(state[1] * 5, 7) * 9;
    const uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(NextUInt()) * span) >> 32));
}

float Random::value() { return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

}  // namespace engine
