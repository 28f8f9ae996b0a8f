/*
 * Feeds made-up mouse, touch, key, text and window events into SDL's process-wide queue, from
 * which the code under test takes them as if a user had caused them. An instance must be alive
 * while events are pushed, since it starts and stops the event subsystem.
 */
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Vector3.h"

namespace windowtest {

// SDL's own event queue, without a display: the events are pushed as the window system pushes them.
class SdlEvents {
  public:
    // The hint keeps SDL from making mouse events out of touches, which would count a finger
    // twice. The flush drops events left over from an earlier test.
    SdlEvents() {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    ~SdlEvents() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    // Takes window pixels; the casts cut off fractions, so 578.125 arrives as 578.
    static void Mouse(Uint32 type, engine::Vector2 at) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = static_cast<Sint32>(at.x);
            event.motion.y = static_cast<Sint32>(at.y);
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<Sint32>(at.x);
            event.button.y = static_cast<Sint32>(at.y);
        }
        SDL_PushEvent(&event);
    }
    // Unlike the mouse, a finger's x and y are fractions of the window, from 0 to 1.
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    }
    static void Key(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    static void Text(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // Text longer than the event's fixed buffer is cut, and still ends in a null.
        SDL_strlcpy(event.text.text, text, sizeof event.text.text);
        SDL_PushEvent(&event);
    }
    static void Window(SDL_WindowEventID what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(what);
        SDL_PushEvent(&event);
    }
    static void Quit() {
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }
};

}  // namespace windowtest
