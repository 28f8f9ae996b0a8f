#pragma once
#include <string_view>

namespace engine {

// What a layer plays in one of its two slots (the current state, or the next one during a
// transition). normalizedTime is the time over the length: it passes 1 at the end and keeps
// counting, on loops and on clips that hold their last frame alike. An empty slot is all zero.
struct AnimatorStateInfo {
    int fullPathHash = 0;   // hash of "Layer.Machine.State"
    int shortNameHash = 0;  // hash of "State"
    int tagHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds of the clip (or of the state's fixed duration)
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    // True when the name is the state's full path or its short name.
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

}  // namespace engine
