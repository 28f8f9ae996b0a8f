#pragma once
#include "engine/Rect.h"

namespace engine {

class Component;

// The display the game draws on, in pixels; headless runs set it themselves. The safe area is the
// part not covered by cut-outs, the whole screen unless set.
class Screen {
  public:
    static int width();
    static int height();
    static float dpi();
    static Rect safeArea();
    // Seconds of no touch before the display sleeps, or one of the two values below.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
    static int sleepTimeout();
    static void SetSleepTimeout(int seconds);

    // A new size also resets the safe area to the whole screen.
    static void SetResolution(int width, int height);
    static void SetSafeArea(Rect area);
    static void SetDpi(float dpi);
    // Whether this host draws its frames. A headless run draws none and leaves it off, so work that
    // only shapes the picture can wait; a program that takes pictures of the scene turns it on.
    static bool framesDrawn();
    static void SetFramesDrawn(bool drawn);
    // A component whose Update (LateUpdate) only serves a drawn frame leaves the update (late) walk
    // while no frames are drawn; turning them on (or Reset) puts it back, called from the next walk.
    static void UpdateOnceDrawn(Component& component);
    static void LateUpdateOnceDrawn(Component& component);
    // The default 1280 x 720 landscape screen, its frames not drawn.
    static void Reset();
};

}  // namespace engine
