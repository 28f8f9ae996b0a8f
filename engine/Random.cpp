#include "engine/Random.h"

#include "engine/RandomStream.h"

namespace engine {
namespace {

// Each thread draws from its own source (seeded alike at its start), so the matches of several
// threads never draw from one another's.
constexpr uint32_t kFirstSeed = 0x5EED;
thread_local RandomStream g_source{kFirstSeed};
thread_local uint32_t g_seed = kFirstSeed;

}  // namespace

void Random::InitState(uint32_t seed) {
    g_seed = seed;
    g_source.InitState(seed);
}

uint32_t Random::seed() { return g_seed; }

uint32_t Random::NextUInt() { return g_source.NextUInt(); }

int Random::Range(int min, int max) { return g_source.Range(min, max); }

float Random::value() { return g_source.Range(0.0f, 1.0f); }

float Random::Range(float min, float max) { return g_source.Range(min, max); }

}  // namespace engine
