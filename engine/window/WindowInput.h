#pragma once
#include <cstdint>
#include <functional>
#include <map>

union SDL_Event;

namespace engine::window {

// Takes the window's SDL events into the engine's input, as a phone's touches reach the game: the
// left mouse button and the first finger are the pointer (finger 0), further fingers the touches
// after it, each point moved from the window into the game's screen (the letterbox and the
// window's scale undone). Escape, Backspace and the system's back key are the back key (Backspace
// deletes instead while a text box has the focus, which also takes the typed text); Return is
// Return. The window's close is `quit`; minimising it or losing the focus is `pause(true)`, coming
// back `pause(false)`, once each way.
class WindowInput {
  public:
    struct Hooks {
        std::function<void()> quit;
        std::function<void(bool paused)> pause;
    };
    // The app's own: the close quits through the engine (every component told, the settings
    // saved), and the background is the engine's pause (the settings saved too).
    static Hooks AppHooks();
    explicit WindowInput(Hooks hooks) : hooks_(std::move(hooks)) {}

    // Takes the queued events for the next frame, in a window of `width` x `height` (the units of
    // its mouse events). A press or a release ends the frame's events: the rest wait for the next
    // call, so a click within one frame is still a press and then a release.
    void Pump(int width, int height);
    // One event, as Pump takes it; true when it pressed or released a finger.
    bool Take(const SDL_Event& event, int width, int height);

  private:
    // The engine's finger for a new SDL finger: 0 (the pointer) when the pointer is free.
    int FreeFinger() const;
    void Background(bool paused);

    Hooks hooks_;
    bool mouseHeld_ = false;
    std::map<std::int64_t, int> fingers_;
    bool paused_ = false;
};

}  // namespace engine::window
