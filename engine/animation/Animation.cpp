/*
 * Keeps a clip name and a running clip time for one object, sends the clip's events as that time
 * passes them and stops a clip that does not loop at its end. The methods that alter the playing
 * name, the held clips or the speeds call Changed, whose counter tells playing() when its cached
 * clip and speed are stale. Step moves the time on; SecondsToNextChange predicts the next event or
 * end without moving it.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"

namespace engine {
namespace {

// Clip seconds: a run of frames that adds up to the length ends the clip despite rounding.
constexpr double kEndEpsilon = 1e-9;

}  // namespace

Animation::Animation() { AnimationSystem::Add(this); }
Animation::~Animation() { AnimationSystem::Remove(this); }

bool Animation::Play() {
    // Called for its side effect: a clip asset named by `clip` ends up in clips_. The result is
    // ignored, so a name without a clip still plays, but its time stands at 0.
    defaultClip();
    return Play(clip);
}

bool Animation::Play(std::string_view name) {
    if (name.empty()) return false;
    playing_ = name;
    Changed();
    time_ = 0.0;
    fresh_ = true;
    return true;
}

void Animation::Stop() {
    playing_.clear();
    Changed();
    time_ = 0.0;
}

void Animation::SetSpeed(std::string_view name, float speed) {
    speeds_[std::string(name)] = speed;
    Changed();
}

float Animation::speed(std::string_view name) const {
    auto it = speeds_.find(name);
    return it == speeds_.end() ? 1.0f : it->second;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> added, std::string name) {
    if (!added) return;
    clips_[std::move(name)] = std::move(added);
    Changed();
}

void Animation::Changed() {
    ++changes_;
    // The shared count moves just when the answer flips, so playing a held clip twice counts it
    // once. AddClip can flip it too, when the clip arrives after Play.
    const bool keeps = !playing_.empty() && clips_.find(playing_) != clips_.end();
    if (keeps != keepsTime_) AnimationSystem::state().timeKeepers += keeps ? 1 : -1;
    keepsTime_ = keeps;
}

const Animation::Playing& Animation::playing() const {
    if (current_.at != changes_) current_ = {changes_, GetClip(playing_), speed(playing_)};
    return current_;
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::shared_ptr<AnimationClip> Animation::defaultClip() {
    if (auto held = GetClip(clip)) return held;
    // Asking first keeps a name without an asset from being logged as an error by Load.
    if (clip.empty() || !Resources::Exists(clip)) return nullptr;
    std::shared_ptr<AnimationClip> loaded = AnimationClip::Load(clip);
    AddClip(loaded, clip);
    return loaded;
}

void Animation::Fields(FieldVisitor& v) {
    v.Field("clip", clip);
    v.Field("playAutomatically", playAutomatically);
}

void Animation::Start() {
    if (playAutomatically) Play();
}

double Animation::SecondsToNextChange() const {
    if (playing_.empty()) return INFINITY;
    const AnimationClip* playing = this->playing().clip.get();
    const double speed = this->playing().speed;
    if (!playing || !(speed > 0.0)) return INFINITY;
    double clipSeconds = playing->SecondsToNextEvent(time_, fresh_, playing->isLooping());
    if (!playing->isLooping())
        clipSeconds = std::min(clipSeconds, std::max(0.0, playing->length() - kEndEpsilon - time_));
    // Clip seconds become frame seconds: 0.5 s of clip left at speed 2 gives 0.25.
    return clipSeconds / speed;
}

void Animation::Step(double deltaSeconds) {
    if (playing_.empty()) return;
    const Playing& now = this->playing();
    const AnimationClip* clip = now.clip.get();
    deltaSeconds *= now.speed;
    if (!clip || !(deltaSeconds > 0.0)) return;
    const double from = time_;
    const double to = from + deltaSeconds;
    const bool closedStart = fresh_;
    // Time and fresh_ are settled before events go out: a handler that calls Play resets both, and
    // writing them afterwards would undo that restart.
    time_ = to;
    fresh_ = false;
    if (clip->events().empty()) {  // most clips only keep time
        if (!clip->isLooping() && time_ >= clip->length() - kEndEpsilon) Stop();
        return;
    }
    // Held here: a handler may replace the clip.
    const std::shared_ptr<AnimationClip> playing = now.clip;
    const ObjectId self = id();
    const std::string name = playing_;
    playing->ForEachEvent(from, to, closedStart, playing->isLooping(), [&](const AnimationEvent& event) {
        sender_.Send(*gameObject(), event, *playing);
        // A handler may have stopped or switched the clip, or deactivated the object.
        return Object::Find(self) == this && playing_ == name && isActiveAndEnabled();
    });
    if (!playing->isLooping() && playing_ == name && time_ >= playing->length() - kEndEpsilon) Stop();
}

}  // namespace engine
