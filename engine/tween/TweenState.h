#pragma once
#include <functional>
#include <string>

#include "engine/tween/Tween.h"

namespace engine {

// The state behind a Tween handle; only the tween library touches it.
struct Tween::State {
    Handle<Object> target;
    bool hasTarget = false;
    std::string id;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool autoKill = true;
    std::function<void()> capture;     // takes the start value
    std::function<void(float)> apply;  // writes the value at eased progress 0..1
    std::function<void()> onComplete, onRewind, onKill;

    float position = 0;  // time into the loops
    float delayElapsed = 0;
    bool started = false;
    bool playing = true;
    bool backwards = false;
    bool killed = false;

    bool targetLost() const { return hasTarget && !target; }
    float total() const;  // infinite for endless loops
    void Advance(float dt);
    void ApplyPosition();
    void Start();
    void Finish();
    void Kill();
};

}  // namespace engine
