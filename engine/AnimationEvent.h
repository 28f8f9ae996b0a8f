#pragma once
#include <string>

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

}  // namespace engine
