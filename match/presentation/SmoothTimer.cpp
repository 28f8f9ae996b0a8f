#include "match/presentation/SmoothTimer.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/Mathf.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "match/situation/GameInfo.h"

namespace {

// The last fraction eased and its value: the movers of one shot share their delay and duration,
// so each fixed step asks the same fraction of them one after the other.
struct EaseMemo {
    std::uint32_t fraction = 0;
    float value = 0.0f;
    bool kept = false;
};
thread_local EaseMemo easeMemo;

}  // namespace

float SmoothTimer::Ease(float t) {
    constexpr float kPi = 3.14159265f;
    const auto bits = std::bit_cast<std::uint32_t>(t);
    EaseMemo& memo = easeMemo;
    if (memo.kept && memo.fraction == bits) return memo.value;
    memo.value = 0.5f + 0.5f * std::atan(kPi * t - kPi / 2.0f);
    memo.fraction = bits;
    memo.kept = true;
    return memo.value;
}

bool SmoothTimer::MatchPaused() {
    const Match::GameInfo* info = Match::GameInfo::Current();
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
    drawn_ = engine::Screen::framesDrawn();
    SetFixedUpdating(isRunning());
}

bool SmoothTimer::Advance(float& blend) {
    // Idle most of the match: the duration answers before the match is asked about a pause.
    if (duration <= 0.0f || !HasTarget() || MatchPaused()) return false;
    playbackTime += engine::Time::fixedDeltaTime();
    if (playbackTime < delay) return false;
    const float run = playbackTime - delay;
    const bool last = run >= duration;
    // Where no frames are drawn only the last blend is put: none before it is worked out.
    if (!last && !drawn_) return false;
    blend = engine::Mathf::Clamp01(Ease(run / duration));
    if (last) Stop();
    return true;
}
