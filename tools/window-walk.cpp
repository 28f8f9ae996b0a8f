/*
 * Plays a scripted list of steps against a live window, one frame at a time, by pushing synthetic
 * mouse events into SDL's queue. Each call to Frame looks only at the current step: it is skipped
 * if already passed, waited on until ready, then acted on, with at least kPace seconds between
 * actions. WantsPicture lets the caller know that the step needs a screen image, which is then
 * handed to Frame. Tap and the mouse methods use the window that Frame stored, so they depend on
 * Frame having run first.
 */
#include "tools/window-walk.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdio>
#include <optional>

#include "engine/Screen.h"
#include "engine/ui/UiRenderer.h"
#include "engine/window/GameWindow.h"
#include "engine/window/Letterbox.h"
#include "tools/walkthrough-driver.h"

WindowWalk::WindowWalk(std::filesystem::path out, std::vector<Step> steps)
    : out_(std::move(out)), steps_(std::move(steps)) {
    std::filesystem::create_directories(out_);
}

bool WindowWalk::WantsPicture() const {
    return ok() && next_ < steps_.size() && sinceAct_ >= kPace && !steps_[next_].picture.empty() &&
           steps_[next_].ready();
}

bool WindowWalk::Frame(engine::window::GameWindow& window, const engine::ScreenImage* shot, double seconds) {
    window_ = &window;
    if (!ok() || next_ >= steps_.size()) return false;
    Step& step = steps_[next_];
    waited_ += seconds;
    sinceAct_ += seconds;
    // Skipping leaves sinceAct_ alone, so the next step need not wait out a fresh kPace.
    if (step.passed && step.passed()) {
        std::fprintf(stderr, "window-walk: passed over %s\n", step.name.c_str());
        ++next_;
        waited_ = 0.0;
        return next_ < steps_.size();
    }
    // A step with a picture acts in the frame that was drawn for it.
    if (sinceAct_ < kPace || !step.ready() || (!step.picture.empty() && !shot)) {
        // The limit covers pacing, readiness and waiting for a picture together, since waited_
        // restarts only when the walk moves to another step.
        if (waited_ > step.seconds)
            Fail(fmt::format("\"{0}\" not reached in {1} s", step.name, step.seconds));
        return ok();
    }
    sinceAct_ = 0.0;
    if (shot && !step.picture.empty()) {
        // The counter rises before formatting, so a first picture named "menu" becomes
        // 01-menu.png.
        const std::string file = fmt::format("{0:02}-{1}.png", ++pictures_, step.picture);
        if (!engine::UiRenderer::WritePng(*shot, out_ / file))
            Fail("the picture " + file + " could not be written");
        // Emptying the name keeps a retried step from demanding and writing its picture again.
        step.picture.clear();
    }
    // An act that returns false keeps the step current; it is tried again after another kPace.
    if (step.act && !step.act(*this)) return ok();
    std::fprintf(stderr, "window-walk: reached %s\n", step.name.c_str());
    ++next_;
    waited_ = 0.0;
    return ok() && next_ < steps_.size();
}

void WindowWalk::Tap(std::string_view nameOrPath) {
    // Pressed where nothing covers it; a step waits for a covered one to come free.
    const std::optional<engine::Vector2> at = WalkDriver::PressPoint(nameOrPath);
    if (!at) return;
    Press(*at);
    Release(*at);
}

void WindowWalk::Press(engine::Vector2 screen) { Mouse(SDL_MOUSEBUTTONDOWN, screen); }
void WindowWalk::Move(engine::Vector2 screen) { Mouse(SDL_MOUSEMOTION, screen); }
void WindowWalk::Release(engine::Vector2 screen) { Mouse(SDL_MOUSEBUTTONUP, screen); }

void WindowWalk::Mouse(unsigned type, engine::Vector2 screen) {
    const engine::Vector2 at = engine::window::ToWindow(screen, window_->width(), window_->height(),
                                                        engine::Screen::width(), engine::Screen::height());
    const auto x = static_cast<Sint32>(at.x);
    const auto y = static_cast<Sint32>(at.y);
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.windowID = SDL_GetWindowID(window_->sdl());
        event.motion.x = x;
        event.motion.y = y;
        // Motion is reported with the left button held, so Move acts as a drag.
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.windowID = SDL_GetWindowID(window_->sdl());
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}
