/*
 * Runs a single tween as a small state machine shared by all copies of its handle. Advance moves
 * the position by a time step, and ApplyPosition turns that position into a loop, a local time and
 * an eased value for the apply function. The start value is captured once, before the first apply.
 * Control calls edit the same state, and a killed state never plays again.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/tween/TweenState.h"

namespace engine {
namespace {

constexpr float kEndTolerance = 1e-5f;

}  // namespace

// Endless loops give infinity, which the end test in Advance can never reach. Three loops of 2
// seconds give 6.
float Tween::State::total() const {
    return loops < 0 ? std::numeric_limits<float>::infinity()
                     : duration * static_cast<float>(std::max(loops, 1));
}

// The flag is never cleared, so a replayed tween keeps its first captured start value.
void Tween::State::Start() {
    if (started) return;
    started = true;
    if (capture) capture();
}

// Does nothing until the start value is captured, so rewinding a tween still in its delay leaves
// the property alone.
void Tween::State::ApplyPosition() {
    if (!apply || !started) return;
    // Avoids dividing by zero: such a tween shows its end, or its start once played back.
    if (duration <= 0.0f) {
        apply(backwards && position <= 0.0f ? 0.0f : 1.0f);
        return;
    }
    float loop = std::floor(position / duration);
    float local = position - loop * duration;
    // At the exact end the floor would name a loop that does not exist. With 3 loops of 2 seconds,
    // position 6 gives loop 3, local 0; this makes it loop 2, local 2.
    if (position >= total() && std::isfinite(total())) {
        loop = static_cast<float>(std::max(loops, 1) - 1);
        local = duration;
    }
    // With a duration of 2, position 2.5 is loop 1, local 0.5, which becomes 1.5.
    if (loopType == LoopType::Yoyo && static_cast<long long>(loop) % 2 == 1) local = duration - local;
    apply(Evaluate(ease, local / duration));
}

void Tween::State::Kill() {
    if (killed) return;
    // Set before the callback, so a nested Kill returns at once.
    killed = true;
    playing = false;
    if (onKill) onKill();
}

void Tween::State::Finish() {
    playing = false;
    // The callback may restart the tween; it is killed only if it stayed finished.
    if (onComplete) onComplete();
    if (autoKill && !playing && !killed) Kill();
}

void Tween::State::Advance(float dt) {
    if (killed || !playing) return;
    // The step that ends the delay keeps its surplus: delay 0.5, elapsed 0.4 and a step of 0.2
    // leave 0.1 to play. Backward play skips the delay.
    if (!backwards && delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay) return;
        dt = delayElapsed - delay;
    }
    Start();
    position += backwards ? -dt : dt;
    // Frame steps are whole clock ticks turned into floats; a sum a hair short of the end is the end.
    if (!backwards && position >= total() - kEndTolerance) {
        position = total();
        ApplyPosition();
        Finish();
    } else if (backwards && position <= kEndTolerance) {
        position = 0.0f;
        ApplyPosition();
        playing = false;
        if (onRewind) onRewind();
    } else {
        ApplyPosition();
    }
}

Tween& Tween::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (state_) state_->delay = std::max(seconds, 0.0f);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (state_) {
        // Zero means one pass; negative counts stay as they are and mean endless.
        state_->loops = loops == 0 ? 1 : loops;
        state_->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    if (state_) state_->unscaled = unscaledTime;
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    if (state_) state_->autoKill = autoKill;
    return *this;
}
Tween& Tween::SetId(std::string id) {
    if (state_) state_->id = std::move(id);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (state_) state_->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnRewind(std::function<void()> callback) {
    if (state_) state_->onRewind = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    if (state_) state_->onKill = std::move(callback);
    return *this;
}

// Keeps the position and direction, so a tween last set backwards resumes backwards.
void Tween::Play() {
    if (state_ && !state_->killed) state_->playing = true;
}
void Tween::Pause() {
    if (state_) state_->playing = false;
}
void Tween::PlayForward() {
    if (!state_ || state_->killed) return;
    state_->backwards = false;
    // A tween already at its end stays stopped, and OnComplete does not fire again.
    state_->playing = state_->position < state_->total();
}
void Tween::PlayBackwards() {
    if (!state_ || state_->killed) return;
    state_->backwards = true;
    state_->playing = state_->started && state_->position > 0.0f;
}
void Tween::Restart() {
    if (!state_ || state_->killed) return;
    state_->position = 0.0f;
    state_->delayElapsed = 0.0f;
    state_->backwards = false;
    state_->playing = true;
    // With a delay, capture is left to Advance, so a first run reads the property after the wait.
    if (state_->delay <= 0.0f) state_->Start();
    state_->ApplyPosition();
}
void Tween::Rewind() {
    if (!state_ || state_->killed) return;
    state_->position = 0.0f;
    state_->delayElapsed = 0.0f;
    state_->playing = false;
    state_->ApplyPosition();
}
void Tween::Complete() {
    if (!state_ || state_->killed) return;
    state_->Start();
    state_->backwards = false;
    state_->position =
        std::isfinite(state_->total())
            ? state_->total()
            : (std::floor(state_->position / std::max(state_->duration, 1e-6f)) + 1.0f) * state_->duration;
    state_->ApplyPosition();
    state_->Finish();
}
void Tween::Kill(bool complete) {
    if (!state_ || state_->killed) return;
    if (complete) {
        Complete();
        // Finish may already have killed it; with auto-kill off, or if OnComplete restarted it,
        // the kill below is still needed.
        if (state_->killed) return;
    }
    state_->Kill();
}

bool Tween::IsActive() const { return state_ && !state_->killed; }
bool Tween::IsPlaying() const { return state_ && !state_->killed && state_->playing; }
bool Tween::IsBackwards() const { return state_ && state_->backwards; }
float Tween::duration() const { return state_ ? state_->duration : 0.0f; }
float Tween::elapsed() const { return state_ ? state_->position : 0.0f; }
int Tween::completedLoops() const {
    if (!state_ || state_->duration <= 0.0f) return 0;
    return static_cast<int>(std::floor(state_->position / state_->duration));
}
const std::string& Tween::id() const {
    // A static string keeps the returned reference valid for an empty handle.
    static const std::string none;
    return state_ ? state_->id : none;
}
Object* Tween::target() const { return state_ ? state_->target.get() : nullptr; }

}  // namespace engine
