/*
 * Reads the current World's TimeState and turns its ticks into seconds. Within a fixed step,
 * time(), timeSinceLevelLoad() and scaledTicks() switch to the fixed clock. SetTimeScale is the
 * one method here that writes.
 */
#include "engine/Time.h"

#include <cmath>

#include "engine/TimeState.h"
#include "engine/World.h"

namespace engine {

TimeState& TimeState::Get() { return World::Current().clock(); }

namespace {
// Divides in double and narrows last, so the float is rounded from the full tick count.
float Seconds(int64_t ticks) { return static_cast<float>(Time::TicksToSeconds(ticks)); }
}  // namespace

float Time::deltaTime() { return TimeState::Get().deltaTime; }
float Time::unscaledDeltaTime() { return Seconds(TimeState::Get().unscaledDelta); }
float Time::time() {
    const TimeState& t = TimeState::Get();
    return Seconds(t.inFixedStep ? t.fixed : t.scaled);
}
float Time::unscaledTime() { return Seconds(TimeState::Get().unscaled); }
float Time::fixedTime() { return Seconds(TimeState::Get().fixed); }
float Time::timeSinceLevelLoad() {
    const TimeState& t = TimeState::Get();
    return Seconds((t.inFixedStep ? t.fixed : t.scaled) - t.levelLoad);
}
double Time::realtimeSinceStartup() { return TicksToSeconds(TimeState::Get().unscaled); }
int Time::frameCount() { return TimeState::Get().frame; }
bool Time::inFixedTimeStep() { return TimeState::Get().inFixedStep; }
float Time::timeScale() { return TimeState::Get().timeScale; }
// Written so that NaN, which fails the comparison, also becomes 0.
void Time::SetTimeScale(float scale) { TimeState::Get().timeScale = scale > 0.0f ? scale : 0.0f; }
int64_t Time::scaledTicks() {
    const TimeState& t = TimeState::Get();
    return t.inFixedStep ? t.fixed : t.scaled;
}
int64_t Time::unscaledTicks() { return TimeState::Get().unscaled; }
int64_t Time::fixedStepOwedTicks() { return TimeState::Get().accumulator; }
int64_t Time::SecondsToTicks(double seconds) {
    // Rounds to the nearest tick instead of truncating: 0.02 s gives 14,112,000 ticks, exactly
    // FixedStepTicks, even if the product falls just short.
    return std::llround(seconds * static_cast<double>(TicksPerSecond));
}

}  // namespace engine
