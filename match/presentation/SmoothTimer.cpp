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

// The last move's delay and duration and its steps before the last: the movers of a shot mostly
// start with the same ones.
struct SleepMemo {
    std::uint32_t delay = 0;
    std::uint32_t duration = 0;
    int steps = 0;
    float played = 0.0f;
    bool kept = false;
};
thread_local SleepMemo sleepMemo;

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
    sleptSteps_ = 0;
    SleepFixedSteps(0);
    SetFixedUpdating(false);
}

void SmoothTimer::Awake() { SetFixedUpdating(isRunning()); }

float SmoothTimer::Played(int steps) {
    float played = 0.0f;
    for (int i = 0; i < steps; ++i) played += engine::Time::fixedDeltaTime();
    return played;
}

int SmoothTimer::StepsBeforeLast(float& played) const {
    const auto delayBits = std::bit_cast<std::uint32_t>(delay);
    const auto durationBits = std::bit_cast<std::uint32_t>(duration);
    SleepMemo& memo = sleepMemo;
    if (!memo.kept || memo.delay != delayBits || memo.duration != durationBits) {
        // As Advance counts them: the same sums in the same order, so the same last step.
        constexpr int kLongestSleep = 1 << 16;
        memo = {delayBits, durationBits, 0, 0.0f, true};
        float sum = 0.0f;
        for (int step = 0; step < kLongestSleep; ++step) {
            const float before = sum;
            sum += engine::Time::fixedDeltaTime();
            if (!(sum < delay) && sum - delay >= duration) {
                memo.steps = step;
                memo.played = before;
                break;
            }
        }
    }
    played = memo.played;
    return memo.steps;
}

void SmoothTimer::Run(float delayTime, float durationTime) {
    delay = delayTime;
    duration = durationTime;
    playbackTime = 0.0f;
    drawn_ = engine::Screen::framesDrawn();
    // Where no frames are drawn the steps before the last put nothing: the mover sleeps through
    // them, woken early only by a pause (from a paused step on it counts one step at a time).
    sleptSteps_ = !drawn_ && isRunning() ? StepsBeforeLast(sleptPlayed_) : 0;
    SleepFixedSteps(sleptSteps_, &MatchPaused);
    SetFixedUpdating(isRunning());
}

bool SmoothTimer::Advance(float& blend) {
    if (sleptSteps_ > 0) {
        // Every step slept through was one the move counted: none was paused (and a mover that
        // lost its camera then puts nothing ever after, whatever it counted).
        const int unslept = fixedStepsUnslept();
        playbackTime = unslept == 0 ? sleptPlayed_ : Played(sleptSteps_ - unslept);
        sleptSteps_ = 0;
    }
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
