/*
 * Adds up the time spent in each match phase, per thread, through Scope objects that measure their
 * own lifetime. Animation time is read from the animation system instead.
 */
#include "match/core/MatchPhases.h"

#include "engine/animation/AnimationSystem.h"

namespace Match {

thread_local bool MatchPhases::enabled = false;
thread_local std::array<double, static_cast<size_t>(MatchPhase::Max)> MatchPhases::seconds{};

void MatchPhases::SetEnabled(bool on) {
    enabled = on;
    seconds.fill(0.0);
    engine::AnimationSystem::SetTimed(on);
}

double MatchPhases::Seconds(MatchPhase phase) {
    if (phase == MatchPhase::Animation) return engine::AnimationSystem::stepSeconds();
    return phase < MatchPhase::Max ? seconds[static_cast<size_t>(phase)] : 0.0;
}

MatchPhases::Scope::Scope(MatchPhase phase)
    : phase(phase),
      start(enabled ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point()) {}

MatchPhases::Scope::~Scope() {
    // An empty start time marks a scope opened while timing was off, so enabling it midway adds no
    // bogus duration.
    if (start != std::chrono::steady_clock::time_point() && phase < MatchPhase::Max)
        seconds[static_cast<size_t>(phase)] +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace Match
