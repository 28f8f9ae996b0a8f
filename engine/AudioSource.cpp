/*
 * Runs a source as stopped, playing or paused, with two tick counters: the delay still to wait and
 * the position in the clip. A start resets both and puts the source on the update walk, where
 * Advance moves them by the unscaled frame time. Starts and natural ends are passed to AudioMixer,
 * while a plain Stop only clears the counters.
 */
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/AudioMixer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TimeState.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() { PlayDelayed(0.0f); }

// Unheard, a source only keeps time: its clip's samples are not read.
void AudioSource::PlayDelayed(float delay) {
    // While the mix is heard, a clip whose samples cannot be loaded leaves the source's state
    // untouched.
    if (!clip_ || (AudioMixer::heard() && !clip_->LoadAudioData())) return;
    state_ = State::Playing;
    SetUpdating(true);
    delayTicks_ = Time::SecondsToTicks(std::max(delay, 0.0f));
    timeTicks_ = 0;
    AudioMixer::Playing(*this);
    if (AudioMixer::recording())
        AudioMixer::Record({Time::TicksToSeconds(TimeState::Get().unscaled), gameObject()->name(),
                            clip_->name(), volume_, std::max(delay, 0.0f)});
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    SetUpdating(false);
    delayTicks_ = 0;
    timeTicks_ = 0;
}

float AudioSource::time() const { return static_cast<float>(Time::TicksToSeconds(timeTicks_)); }

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    SetUpdating(false);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    SetUpdating(true);
}

// Only a playing source counts time: the rest stay off the update walk (a match has some seventy).
void AudioSource::Awake() { SetUpdating(state_ == State::Playing); }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    if (state_ == State::Playing) Advance(TimeState::Get().unscaledDelta);
}

void AudioSource::Advance(int64_t ticks) {
    // The delay is used up first and the rest of the step moves the position: with 30 ticks to
    // wait, a step of 50 plays 20.
    int64_t waited = std::min(ticks, delayTicks_);
    delayTicks_ -= waited;
    timeTicks_ += ticks - waited;
    // Without a clip or a usable frequency the length is 0, so the source stops once its delay has
    // run out, even when looping.
    const int64_t length =
        clip_ && clip_->frequency() > 0 ? clip_->samples() * Time::TicksPerSecond / clip_->frequency() : 0;
    if (delayTicks_ > 0 || timeTicks_ < length) return;
    if (loop_ && length > 0) {
        // The overshoot is kept so that a loop does not drift: at length 100, position 130 becomes
        // 30.
        timeTicks_ %= length;
        return;
    }
    // This must come before Stop, which sets the position back to 0.
    if (clip_) AudioMixer::Ended(clip_, volume_, Time::TicksToSeconds(timeTicks_));
    Stop();
}

}  // namespace engine
