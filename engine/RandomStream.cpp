/*
 * Turns a seed into a repeatable run of numbers: InitState fills four words, and NextUInt mixes
 * and advances them. Both Range methods draw through NextUInt, so the order of calls decides the
 * results.
 */
#include "engine/RandomStream.h"

namespace engine {
namespace {

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint32_t SplitMix(uint32_t& s) {
    uint32_t z = (s += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

}  // namespace

void RandomStream::InitState(uint32_t seed) {
    // SplitMix advances the local seed and maps distinct inputs to distinct outputs, so the four
    // words are never all zero, a state NextUInt could not leave.
    for (uint32_t& s : state_) s = SplitMix(seed);
}

uint32_t RandomStream::NextUInt() {
    const uint32_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // The high half of the product scales the draw below span: for Range(0, 10) a draw of
    // 0x80000000 gives 5.
    return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(NextUInt()) * span) >> 32));
}

float RandomStream::Range(float min, float max) {
    // A float holds 24 bits exactly, and dividing by the largest such value lets unit reach 1.
    const float unit = static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * unit;
}

}  // namespace engine
