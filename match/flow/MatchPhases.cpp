/*
 * Keeps per-thread sums of seconds for the phases, filled by scopes as they end; animation is
 * timed by the animation system and only read here.
 */
#include "match/flow/MatchPhases.h"

#include "engine/animation/AnimationSystem.h"

namespace Match {

thread_local std::array<double, static_cast<size_t>(MatchPhase::Max)> MatchPhases::seconds{};

// The flag and the sums are thread-local, so this switches and clears the calling thread's alone.
void MatchPhases::SetEnabled(bool on) {
    enabled = on;
    seconds.fill(0.0);
    engine::AnimationSystem::SetTimed(on);
}

double MatchPhases::Seconds(MatchPhase phase) {
    if (phase == MatchPhase::Animation) return engine::AnimationSystem::stepSeconds();
    return phase < MatchPhase::Max ? seconds[static_cast<size_t>(phase)] : 0.0;
}

void MatchPhases::Scope::Add() const {
    if (phase < MatchPhase::Max)
        seconds[static_cast<size_t>(phase)] +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace Match
