#pragma once
#include <vector>

#include "engine/KeyCode.h"
#include "engine/Vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in this frame: Began in its first frame down, Ended in the first frame after it
// lifted, Moved or Stationary in between.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

// Keyboard state as the game reads it. The host (or a test) says which keys are held; a key is
// "down" in the first frame it is held and "up" in the first frame it is released.
class Input {
  public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // The pointer (the mouse, or the first finger on a touch screen) in screen pixels from the
    // lower-left corner. Only button 0 exists: the finger or the left mouse button.
    static Vector2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Fingers down on the screen: the pointer counts as one while held.
    static int touchCount();
    // This frame's fingers in the order they came down (the pointer, finger 0, first), those that
    // lifted since the last frame included.
    static const std::vector<Touch>& touches();
    static Vector2 mouseScrollDelta();

    // Driving the keyboard: takes effect at the start of the next frame.
    static void SetKey(KeyCode key, bool held);
    // Held for exactly the next frame, then released.
    static void TapKey(KeyCode key);
    // Driving the pointer: a position and whether it is pressed, from the start of the next frame.
    static void SetPointer(Vector2 position, bool held);
    // Driving a further finger (ids above 0) from the start of the next frame.
    static void SetTouch(int fingerId, Vector2 position, bool held);
    // A scroll-wheel movement for the next frame only.
    static void ScrollPointer(Vector2 delta);
    static void Reset();

  private:
    friend class Engine;
    static void BeginFrame();
};

}  // namespace engine
