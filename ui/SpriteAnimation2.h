#pragma once
#include <string>
#include <vector>

#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Image;
}
class AtlasImage;

namespace Unit {

// A frame-by-frame sprite animation: the target image shows the named frames of the atlas
// image's sprite atlas, `framerate` seconds (scaled time) each, forward for a positive framerate
// and backward for a negative one, looping or stopping at the last frame. Plays when enabled (with
// isPlayOnAwake); disabling stops it and goes back to startFrame.
class SpriteAnimation2 : public engine::Component, public engine::Authored {
  public:
    std::vector<std::string> frames;
    float framerate = 1.0f;
    int startFrame = 0;
    bool isPlayOnAwake = true;
    bool isLoop = true;
    bool isPlaying = false;
    int frameIndex = 0;

    void Play();
    void Stop();
    void Reset();
    void UpdateSprite();
    // The remainder of val in 0 .. max - 1; 0 when max is 0 or less.
    static int RepeatIndex(int val, int max);

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnEnable() override {
        if (isPlayOnAwake) Play();
    }
    void OnDisable() override;

  private:
    engine::Handle<AtlasImage> atlas;
    engine::Handle<engine::Image> target;
    engine::Coroutine frameRoutine;
};

}  // namespace Unit
