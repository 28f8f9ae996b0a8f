#include "engine/Random.h"

namespace engine {
namespace {

// Each thread's own source is seeded alike at its start, so the matches of several threads never
// draw from one another's.
constexpr uint32_t kFirstSeed = 0x5EED;
thread_local RandomStream g_own{kFirstSeed};
thread_local RandomStream* g_source = nullptr;
thread_local uint32_t g_seed = kFirstSeed;

RandomStream& Drawn() { return g_source ? *g_source : g_own; }

}  // namespace

void Random::Use(Source* source) { g_source = source; }

Random::Source& Random::ThreadSource() { return g_own; }

void Random::InitState(uint32_t seed) {
    g_seed = seed;
    Drawn().InitState(seed);
}

uint32_t Random::seed() { return g_seed; }

uint32_t Random::NextUInt() { return Drawn().NextUInt(); }

int Random::Range(int min, int max) { return Drawn().Range(min, max); }

float Random::value() { return Drawn().Range(0.0f, 1.0f); }

float Random::Range(float min, float max) { return Drawn().Range(min, max); }

}  // namespace engine
