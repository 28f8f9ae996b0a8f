#pragma once
#include "engine/KeyCode.h"

namespace engine {

// Keyboard state as the game reads it. The host (or a test) says which keys are held; a key is
// "down" in the first frame it is held and "up" in the first frame it is released.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Driving the keyboard: takes effect at the start of the next frame.
    static void SetKey(KeyCode key, bool held);
    // Held for exactly the next frame, then released.
    static void TapKey(KeyCode key);
    static void Reset();

private:
    friend class Engine;
    static void BeginFrame();
};

}  // namespace engine
