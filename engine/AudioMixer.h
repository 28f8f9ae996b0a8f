#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
class AudioSource;

// The mixer's record of what would be heard: while recording is on (it is off unless a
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

    // Whether the mix is heard: the host's audio device turns it on while it plays. Off (headless),
    // the sources are not followed and nothing is mixed.
    static void SetHeard(bool heard);
    static bool heard();
    // What the playing sources sound like over the last out.size() / channels frames at `rate`
    // frames a second, ending where each one is now, added into `out` (interleaved, mono clips on
    // every channel, each sample at its source's volume) and kept within -1 to 1; a clip that
    // ended since the last mix gives its last part too. The audio device takes this after every
    // frame.
    static void Mix(std::span<float> out, int rate, int channels);
    // Called by AudioSource when it starts: the source is mixed until it stops.
    static void Playing(AudioSource& source);
    // Called by AudioSource when its clip has played to its end, `seconds` (past the end) into it.
    static void Ended(std::shared_ptr<AudioClip> clip, float volume, double seconds);
};

}  // namespace engine
