#pragma once
#include <string_view>

#include "engine/Vector3.h"

namespace testsupport {

// A finger on the screen, as a player uses it: each step sets the host's pointer and runs one
// frame of 1/60 s, so the event system sees press, moves and release in separate frames.
class Pointer {
  public:
    static void Press(engine::Vector2 at);
    static void MoveTo(engine::Vector2 to);
    static void Release();
    // Press and release at a point (or on the centre of a named object).
    static void Tap(engine::Vector2 at);
    static void Tap(std::string_view objectNameOrPath);
    // Press at `from`, move to `to` in `steps` frames, release there.
    static void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 10);
    // The screen point at the centre of an active object's rectangle (fails the test when absent).
    static engine::Vector2 CenterOf(std::string_view objectNameOrPath);

  private:
    static engine::Vector2 position_;
};

}  // namespace testsupport
