#pragma once
#include <memory>
#include <string>

#include "engine/ui/UiRenderer.h"
#include "engine/window/Letterbox.h"

struct SDL_Window;

namespace engine::window {

// The game's window: resizable, opened at the game's screen size, with an OpenGL 3.3 core context
// that waits for the display's refresh. Each frame is the one the pictures draw, letterboxed at
// the game's aspect on black. While it is open the clipboard is the system's.
class GameWindow {
  public:
    // Nothing, with `error` set, when there is no display or no such context.
    static std::unique_ptr<GameWindow> Open(const std::string& title, int width, int height,
                                            std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // The window's size in the units of its mouse events.
    int width() const;
    int height() const;
    // Draws the frame and shows it; false (logged) when the renderer could not draw it. With
    // `shot`, what the window shows is read back into it, top row first.
    bool Present(ScreenImage* shot = nullptr);
    SDL_Window* sdl() const { return window_; }

  private:
    GameWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}
    // The frame's place in the drawable's pixels, from its lower left.
    Viewport Frame() const;
    // The drawn back buffer, before it is shown.
    static ScreenImage ReadBack(int width, int height);

    SDL_Window* window_;
    void* context_;
};

}  // namespace engine::window
