#pragma once
#include <cstdint>

namespace engine {

// The loop's clock, a part of the current world, written only by Engine::Step; Time reads it.
struct TimeState {
    int64_t unscaled = 0;
    int64_t scaled = 0;
    int64_t fixed = 0;
    int64_t unscaledDelta = 0;
    int64_t scaledDelta = 0;
    int64_t accumulator = 0;
    int64_t levelLoad = 0;
    int frame = 0;
    float timeScale = 1.0f;
    bool inFixedStep = false;
    // Time::deltaTime's answer, kept with the ticks it comes from: it is asked many times a frame.
    float deltaTime = 0.0f;

    static TimeState& Get();
};

}  // namespace engine
