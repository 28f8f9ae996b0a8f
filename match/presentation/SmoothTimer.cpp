#include "match/presentation/SmoothTimer.h"

#include <cmath>

#include "engine/Mathf.h"
#include "engine/Time.h"
#include "match/core/GameInfo.h"
#include "match/core/Instance.h"

float SmoothTimer::Ease(float t) {
    constexpr float kPi = 3.14159265f;
    return 0.5f + 0.5f * std::atan(kPi * t - kPi / 2.0f);
}

bool SmoothTimer::MatchPaused() {
    const Match::GameInfo* info = Match::Instance::gameInfo();
    return info && info->pause;
}

void SmoothTimer::Stop() {
    playbackTime = delay = duration = 0.0f;
    SetFixedUpdating(false);
}

void SmoothTimer::Awake() { SetFixedUpdating(isRunning()); }

void SmoothTimer::Run(float delayTime, float durationTime) {
    delay = delayTime;
    duration = durationTime;
    playbackTime = 0.0f;
    SetFixedUpdating(isRunning());
}

bool SmoothTimer::Advance(float& blend) {
    // Idle most of the match: the duration answers before the match is asked about a pause.
    if (duration <= 0.0f || !HasTarget() || MatchPaused()) return false;
    playbackTime += engine::Time::fixedDeltaTime();
    if (playbackTime < delay) return false;
    const float run = playbackTime - delay;
    blend = engine::Mathf::Clamp01(Ease(run / duration));
    if (run >= duration) Stop();
    return true;
}
