#pragma once

// The panel shown while the app waits for a scene or an answer.
class WaitingUI {
  public:
    // Hides the waiting panel when it exists.
    static void Break();
};
