#pragma once
#include <cstdint>
#include <memory>

#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace engine {

// A sound player on a scene object: one clip, a volume, a loop flag. A playing source keeps its
// play position in unscaled time (sound goes on while the game is paused or slowed), ends at the
// clip's end unless it loops, and reports its state; the mixer reads that position and the volume
// (heard only where a host plays the mix: the window). Disabling the source or its object stops it.
class AudioSource : public Component {
  public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0 to 1
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Plays the clip when the source wakes up (off unless set before the component is enabled).
    bool playOnAwake = false;

    // True from Play (or PlayDelayed, while it waits) until the source stops; false while paused.
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // Seconds into the clip.
    float time() const;
    // The same as the clock keeps it, exact: what the mixer reads.
    int64_t timeTicks() const { return timeTicks_; }

    // Starts the clip from its beginning; nothing without a clip.
    void Play();
    // Starts the clip from its beginning after `delay` seconds; the source counts as playing
    // while it waits.
    void PlayDelayed(float delay);
    void Stop();
    void Pause();
    void UnPause();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

  private:
    enum class State { Stopped, Playing, Paused };
    void Advance(int64_t ticks);

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    State state_ = State::Stopped;
    // Kept in clock ticks, so a position is exact however the frames fall.
    int64_t delayTicks_ = 0;
    int64_t timeTicks_ = 0;
};

}  // namespace engine
