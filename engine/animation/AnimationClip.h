#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector3.h"

namespace engine {

// A moment of a clip that calls a method by name on the components of the animated object, with
// the event itself as its argument (a method registered without one is called plainly).
struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

// Where the clip's root stands at a time: its displacement from the clip's start, in the frame the
// character faces at the start (x right, y up, z forward), and its turn about the vertical, degrees.
struct RootKey {
    float time = 0.0f;
    Vector3 position;
    float turn = 0.0f;
};

// A clip as data: its length, whether it loops, its events (sorted by time) and an optional root
// curve of a few keys, interpolated linearly. No pose is stored; the timing is what plays.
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
    const std::vector<RootKey>& rootKeys() const { return root_; }
    bool hasRootMotion() const { return !root_.empty(); }

    // The root curve at a clip time, clamped to the clip; zero without keys.
    Vector3 RootPosition(float time) const;
    float RootTurn(float time) const;

    // A clip from its JSON record; problems (a bad length, an event outside the clip, keys out of
    // order) are appended to `problems` and the rest of the clip is kept. Null when the record is
    // not an object.
    static std::shared_ptr<const AnimationClip> FromJson(std::string name, const nlohmann::json& record,
                                                         std::vector<std::string>& problems);
    // A clip asset by name (a JSON text asset), loaded once per world; null (logged) when missing
    // or malformed. The second form appends the problems instead of logging them.
    static std::shared_ptr<const AnimationClip> Load(std::string_view assetName);
    static std::shared_ptr<const AnimationClip> Load(std::string_view assetName,
                                                     std::vector<std::string>& problems);

  private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimationEvent> events_;
    std::vector<RootKey> root_;
};

}  // namespace engine
