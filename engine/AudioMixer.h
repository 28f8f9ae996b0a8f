#pragma once
#include <string>
#include <vector>

namespace engine {

// The silent mixer's record of what would be heard: while recording is on (it is off unless a
// caller turns it on), every start of an audio source is kept with the unscaled time it starts
// at, the source's object, its clip and its volume at the start. The record belongs to the world.
class AudioMixer {
  public:
    struct Start {
        double time = 0.0;   // unscaled seconds since the world began
        std::string source;  // the source's object name
        std::string clip;
        float volume = 0.0f;
        float delay = 0.0f;  // seconds the start waits before it is heard
    };

    static void SetRecording(bool on);
    static bool recording();
    static const std::vector<Start>& starts();
    static void Clear();

    // Called by AudioSource when it starts.
    static void Record(Start start);
};

}  // namespace engine
