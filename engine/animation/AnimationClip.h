#pragma once
#include <cmath>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationEvent.h"
#include "engine/Vector3.h"

namespace engine {

// Where the clip's root stands at a time: its displacement from the clip's start, in the frame the
// character faces at the start (x right, y up, z forward), and its turn about the vertical, degrees.
struct RootKey {
    float time = 0.0f;
    Vector3 position;
    float turn = 0.0f;
};

// A clip as data: its length, whether it loops, its events (sorted by time) and an optional root
// curve of a few keys, interpolated linearly. No pose is stored; the timing is what plays. A clip
// is a shared asset: an event added to it is seen by everything that plays it.
// As JSON: {"length": 1.2, "loop": false,
//           "events": [{"time": 0.5, "function": "Release", "int": 0, "float": 0, "string": ""}],
//           "root": [{"time": 0, "position": [0, 0, 0], "turn": 0}, {"time": 1.2, "position": [0, 0, 2]}]}
class AnimationClip {
  public:
    AnimationClip(std::string name, float length, bool loop, std::vector<AnimationEvent> events = {},
                  std::vector<RootKey> root = {});

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool isLooping() const { return loop_; }
    const std::vector<AnimationEvent>& events() const { return events_; }
    // Adds an event after those at the same time (its time clamped to the clip).
    void AddEvent(AnimationEvent event);
    // Counts the events added to any clip on this thread: what was worked out from clips' events
    // stands while it stays the same.
    static std::uint64_t eventsVersion() { return eventsVersion_; }
    const std::vector<RootKey>& rootKeys() const { return root_; }
    bool hasRootMotion() const { return !root_.empty(); }
    // The clip time from which the root stands still to the end (minus infinity when it never
    // moves): root motion from there on is nothing.
    float rootSettlesAt() const { return rootSettlesAt_; }

    // Calls fn(event) for every event whose time lies in (from, to] of clip time counted from the
    // clip's first start ([from, to] when closedStart: a state just started there), each pass of a
    // loop in turn; fn returns false to stop (then so does this). Times are taken a hair early, so
    // a piece of time cut at a computed point that lands a rounding error short still plays the
    // event there; every interval is shifted alike, so an event fires once.
    template <typename Fn>
    bool ForEachEvent(double from, double to, bool closedStart, bool loop, Fn&& fn) const;
    // The clip seconds from `from` to the first event ForEachEvent would fire for a `to` beyond it
    // (0 when one is due at `from`); infinity when none comes.
    double SecondsToNextEvent(double from, bool closedStart, bool loop) const;

    // Bounds the passes of a loop walked in one step; a frame never comes near it unless the data
    // is broken.
    static constexpr double kMaxLoops = 1000.0;

    // The root curve at a clip time, clamped to the clip, both from one search of the keys; zero
    // without keys.
    RootKey RootAt(float time) const;

    // A clip from its JSON record; problems (a bad length, an event outside the clip, keys out of
    // order) are appended to `problems` and the rest of the clip is kept. Null when the record is
    // not an object.
    static std::shared_ptr<AnimationClip> FromJson(std::string name, const nlohmann::json& record,
                                                   std::vector<std::string>& problems);
    // A clip asset by name (a JSON text asset), loaded once per world; null (logged) when missing
    // or malformed. The second form appends the problems instead of logging them.
    static std::shared_ptr<AnimationClip> Load(std::string_view assetName);
    static std::shared_ptr<AnimationClip> Load(std::string_view assetName,
                                               std::vector<std::string>& problems);

  private:
    static constexpr double kEventEpsilon = 1e-6;  // clip seconds

    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimationEvent> events_;
    std::vector<RootKey> root_;
    float rootSettlesAt_ = -INFINITY;
    static inline thread_local std::uint64_t eventsVersion_ = 0;
};

template <typename Fn>
bool AnimationClip::ForEachEvent(double from, double to, bool closedStart, bool loop, Fn&& fn) const {
    const double length = length_;
    double first = 0.0;
    double last = 0.0;
    if (loop) {  // a pass early: the shift may move an event of the pass before into the interval
        first = std::fmax(0.0, std::floor(from / length) - 1.0);
        last = std::fmin(std::floor((to + kEventEpsilon) / length), first + kMaxLoops);
    }
    for (double cycle = first; cycle <= last; ++cycle) {
        // By index: a handler may add an event to this clip.
        for (size_t i = 0; i < events_.size(); ++i) {
            const double at = cycle * length + events_[i].time - kEventEpsilon;
            if (at > to) break;
            if ((at > from || (closedStart && at >= from - 2.0 * kEventEpsilon)) && !fn(events_[i]))
                return false;
        }
    }
    return true;
}

}  // namespace engine
