#pragma once
#include <cstdint>

namespace engine {

// The clock counts whole ticks and derives seconds from them, so thirty steps of 1/60 s are
// exactly half a second and a seeded run repeats to the tick. Only Engine::Step moves it.
class Time {
  public:
    static constexpr int64_t TicksPerSecond = 705'600'000;          // divisible by 30, 50, 60, 120, 144, 240
    static constexpr int64_t FixedStepTicks = TicksPerSecond / 50;  // 0.02 s

    static float deltaTime();  // scaled frame step; the fixed step inside FixedUpdate
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return static_cast<float>(FixedStepTicks) / TicksPerSecond; }
    static float time();  // scaled seconds since start (fixed time inside FixedUpdate)
    static float unscaledTime();
    static float fixedTime();
    static float timeSinceLevelLoad();
    static double realtimeSinceStartup();  // unscaled, in double: the loop's own clock
    static int frameCount();
    static bool inFixedTimeStep();

    static float timeScale();
    static void SetTimeScale(float scale);  // negative scales are clamped to 0

    static int64_t scaledTicks();
    static int64_t unscaledTicks();
    // The scaled ticks gathered towards the next fixed step (less than FixedStepTicks).
    static int64_t fixedStepOwedTicks();
    static double TicksToSeconds(int64_t ticks) { return static_cast<double>(ticks) / TicksPerSecond; }
    static int64_t SecondsToTicks(double seconds);
};

}  // namespace engine
