#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };
inline constexpr std::array<std::string_view, 2> LoopTypeNames{"Restart", "Yoyo"};

// One running tween, as returned by the Tweens factories; a cheap handle, and a default-made one
// refers to nothing (every call on it does nothing). A tween waits its delay, then takes the
// property's current value as its start and moves it to the end value over its duration along
// its ease (OutQuad unless set), on scaled time unless told to run on unscaled time. Loops
// repeat it (-1: endlessly); yoyo loops run every other loop backwards. When the last loop ends
// it calls OnComplete and is killed (unless auto-kill is off, so it can be replayed); played
// backwards to its start it calls OnRewind. A tween whose target is destroyed is killed without
// callbacks.
class Tween {
  public:
    struct State;
    Tween() = default;
    explicit Tween(std::shared_ptr<State> state) : state_(std::move(state)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: unscaled time (runs while the game is paused by time scale 0).
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetAutoKill(bool autoKill);
    Tween& SetId(std::string id);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnRewind(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    // Back to the start (delay included) and playing forward.
    void Restart();
    // Back to the start values, paused.
    void Rewind();
    // Jumps to the end of the last loop (endless tweens: the end of the current loop) and completes.
    void Complete();
    void Kill(bool complete = false);

    bool IsActive() const;  // not killed
    bool IsPlaying() const;
    bool IsBackwards() const;
    float duration() const;
    // Time into the loops, delay excluded.
    float elapsed() const;
    int completedLoops() const;
    const std::string& id() const;
    Object* target() const;
    bool operator==(const Tween& o) const { return state_ == o.state_; }

  private:
    friend class Tweens;
    std::shared_ptr<State> state_;
};

}  // namespace engine
