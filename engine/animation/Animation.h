#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/animation/AnimationEventSender.h"

namespace engine {

class AnimationClip;

// The legacy animation component: one object plays a clip by name, with no controller. No pose
// is drawn; the component keeps which clip plays and, for a clip it holds, its time: the time runs
// with the animators (after the updates), the clip's events fire in (previous, current] of it, and
// a clip that does not loop stops at its end. A name it holds no clip for plays without end.
class Animation : public Component, public Authored {
  public:
    std::string clip;               // the default clip
    bool playAutomatically = true;  // play `clip` before the first frame

    Animation();
    ~Animation() override;

    // Plays the default clip, or the named one, from its start; false when there is no clip to play.
    bool Play();
    bool Play(std::string_view name);
    // Stops and rewinds.
    void Stop();
    void Rewind() { time_ = 0.0; }
    // Applies the pose at the current time; there is none to apply, the time is what is kept.
    void Sample() {}

    // The speed of the clip's state (1 until set): its time runs that many times the frame time.
    void SetSpeed(std::string_view name, float speed);
    float speed(std::string_view name) const;
    // The clip playing now; empty when none is.
    const std::string& playingClip() const { return playing_; }

    bool isPlaying() const { return !playing_.empty(); }
    bool IsPlaying(std::string_view name) const { return !name.empty() && playing_ == name; }
    float time() const { return static_cast<float>(time_); }

    // Clips held by name. The default clip is the one held under `clip`, else the clip asset of
    // that name when there is one (then held from there on); null without either.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
    std::shared_ptr<AnimationClip> defaultClip();

    void Fields(FieldVisitor& v) override;

    // Scaled seconds from now to the playing clip's next event or, when it does not loop, its end;
    // infinity when none comes.
    double SecondsToNextChange() const;

  protected:
    void Start() override;

  private:
    friend class AnimationSystem;
    void Step(double deltaSeconds);

    // The playing clip and its speed, found again only once what they come from has changed: every
    // frame asks.
    struct Playing {
        uint64_t at = UINT64_MAX;
        std::shared_ptr<AnimationClip> clip;
        float speed = 1.0f;
    };
    const Playing& playing() const;

    // After playing_, clips_ or speeds_ changed.
    void Changed();

    std::string playing_;
    uint64_t changes_ = 0;  // counts the changes of playing_, clips_ and speeds_
    // It plays a clip it holds: only then may a frame move it on (see AnimationSystem::Step).
    bool keepsTime_ = false;
    mutable Playing current_;
    double time_ = 0.0;
    bool fresh_ = false;  // the start time is still to be played
    std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> clips_;
    std::map<std::string, float, std::less<>> speeds_;
    AnimationEventSender sender_;
};

}  // namespace engine
