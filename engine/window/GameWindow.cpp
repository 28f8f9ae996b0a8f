/*
 * Opens an SDL window with an OpenGL context, draws frames into it and reads them back on request.
 * Open acquires the video subsystem, the window, the context and the GL functions in that order,
 * and a failed step releases what came before it and returns null. Present clears the whole
 * drawable, draws inside the rectangle from Frame, and swaps last. Two units are in play: width
 * and height are in SDL's window units, while Frame and Present work in drawable pixels, which can
 * be more on a high-density display.
 */
#include "engine/window/GameWindow.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/Clipboard.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Gl.h"

namespace engine::window {

std::unique_ptr<GameWindow> GameWindow::Open(const std::string& title, int width, int height,
                                             std::string& error) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        error = "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    // Touches come as touches, not as a mouse besides.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("the window system does not start: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("the window does not open: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("no OpenGL 3.3 core context for the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // Needs a current context, which SDL_GL_CreateContext has just made this one.
    if (!render::LoadGl()) {
        error = "the window's context has no GL functions to draw with (see the error above)";
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // At the display's refresh; a display that cannot wait for it draws as fast as it can.
    if (SDL_GL_SetSwapInterval(1) != 0) Log::Warning("[Window] no vsync: {}", SDL_GetError());
    Clipboard::SetHost({[](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
                        [] {
                            // SDL allocates this text and SDL_free must release it, so it is
                            // copied first; null becomes an empty string.
                            char* text = SDL_GetClipboardText();
                            std::string copy = text ? text : "";
                            SDL_free(text);
                            return copy;
                        }});
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<GameWindow>(new GameWindow(window, context));
}

GameWindow::~GameWindow() {
    // The clipboard host calls into SDL's video subsystem, so it is removed before that shuts
    // down. The context goes before the window it was made for.
    Clipboard::SetHost({});
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int GameWindow::width() const {
    int w = 0;
    SDL_GetWindowSize(window_, &w, nullptr);
    return w;
}

int GameWindow::height() const {
    int h = 0;
    SDL_GetWindowSize(window_, nullptr, &h);
    return h;
}

Viewport GameWindow::Frame() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // Letterbox counts y from the top and GL from the bottom. For a frame 80 high in a drawable
    // 101 high, y is 10 from the top and becomes 101 - 10 - 80 = 11.
    Viewport frame = Letterbox(w, h, Screen::width(), Screen::height());
    // Centred, so the bar below is the bar above, but for an odd pixel.
    frame.y = h - frame.y - frame.height;
    return frame;
}

bool GameWindow::Present(ScreenImage* shot) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    // The scissor test limits glClear too, so left on it could keep old pixels in the bars.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const Viewport frame = Frame();
    // A drawable without area gives an empty frame: nothing is drawn and the result is false, but
    // the swap still happens.
    const bool drawn =
        frame.width > 0 && render::FrameRenderer::Draw(frame.x, frame.y, frame.width, frame.height);
    // Read before the swap, after which the back buffer's contents are undefined.
    if (shot) *shot = ReadBack(w, h);
    SDL_GL_SwapWindow(window_);
    return drawn;
}

ScreenImage GameWindow::ReadBack(int width, int height) {
    ScreenImage image{width, height, {}};
    std::vector<uint8_t> rows(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) *
                              4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // Rows come without padding, as the stride of width * 4 below assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    image.rgba.resize(rows.size());
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    // GL returns the bottom row first, so row 0 of the image is copied from the last row read.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(rows.begin() +
                        static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(image.height - 1 - y)),
                    stride,
                    image.rgba.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(y)));
    return image;
}

}  // namespace engine::window
