/*
 * Turns SDL events into the game's pointer, touches, key taps, typed text, and pause and quit
 * calls. Pump hands queued events to Take one by one and stops early when Take returns true, as it
 * does for an accepted press or release. Mouse and fingers share one set of ids in which 0 is the
 * pointer: the mouse takes it only while no finger has it, and a new finger gets the lowest free
 * id. Positions pass through the letterbox conversions, so the game gets them in its own screen
 * pixels.
 */
#include "engine/window/WindowInput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/window/Letterbox.h"

namespace engine::window {
namespace {

// Null when there is no event system, nothing is selected, the selected object has no InputField,
// or the field is not focused.
InputField* FocusedField() {
    EventSystem* events = EventSystem::current();
    GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
    return field && field->isFocused() ? field : nullptr;
}

// Where a finger is on the game's screen: SDL gives it as a fraction of the window.
Vector2 FingerPoint(const SDL_TouchFingerEvent& finger, int width, int height) {
    // Clamped, so a finger that lands in a bar counts at the frame's nearest edge, whereas a mouse
    // press there is ignored.
    return ToScreenClamped({finger.x * static_cast<float>(width), finger.y * static_cast<float>(height)},
                           width, height, Screen::width(), Screen::height());
}

void SetFinger(int finger, Vector2 at, bool held) {
    if (finger == 0)
        Input::SetPointer(at, held);
    else
        Input::SetTouch(finger, at, held);
}

}  // namespace

WindowInput::Hooks WindowInput::AppHooks() {
    return {[] { Engine::Quit(); }, [](bool paused) { Engine::Pause(paused); }};
}

void WindowInput::Pump(int width, int height) {
    SDL_PumpEvents();
    SDL_Event event;
    // After an accepted press or release the rest stays queued for the next call, so a quick press
    // and its release are not both taken in one Pump and the game can see the press between them.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
        if (Take(event, width, height)) break;
}

int WindowInput::FreeFinger() const {
    // A held mouse occupies id 0, so the search starts at 1. With the mouse up and fingers on 0
    // and 2, the next finger gets 1.
    int id = mouseHeld_ ? 1 : 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; }))
        ++id;
    return id;
}

void WindowInput::Background(bool paused) {
    // Minimising can bring a focus loss as well; only a change of state reaches the hook, so it is
    // not told twice.
    if (paused == paused_) return;
    paused_ = paused;
    if (hooks_.pause) hooks_.pause(paused);
}

bool WindowInput::Take(const SDL_Event& event, int width, int height) {
    const int gameWidth = Screen::width();
    const int gameHeight = Screen::height();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: {
            // A touch screen's fingers come as touches of their own.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            const auto at = ToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)},
                                     width, height, gameWidth, gameHeight);
            // Refused in a bar, while the mouse is already held, or while a finger has id 0.
            if (!at || mouseHeld_ || FreeFinger() != 0) return false;
            mouseHeld_ = true;
            Input::SetPointer(*at, true);
            return true;
        }
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !mouseHeld_)
                return false;
            // A release in a bar still counts, at the nearest edge, so a drag that leaves the
            // frame can end. One whose press was refused is stopped by the mouseHeld_ test above.
            mouseHeld_ = false;
            Input::SetPointer(
                ToScreenClamped({static_cast<float>(event.button.x), static_cast<float>(event.button.y)},
                                width, height, gameWidth, gameHeight),
                false);
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            const Vector2 at{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            // Only a held button drags past the frame's edge; a free pointer in a bar stays where it was.
            if (mouseHeld_)
                Input::SetPointer(ToScreenClamped(at, width, height, gameWidth, gameHeight), true);
            else if (auto on = ToScreen(at, width, height, gameWidth, gameHeight); on && FreeFinger() == 0)
                Input::SetPointer(*on, false);
            // Motion does not stop Pump, so a run of moves is worked through in one call.
            return false;
        }
        case SDL_FINGERDOWN: {
            if (fingers_.contains(event.tfinger.fingerId)) return false;
            // Worked out before the entry is made, since a new entry in the map would itself count
            // as an id in use.
            const int finger = FreeFinger();
            fingers_[event.tfinger.fingerId] = finger;
            SetFinger(finger, FingerPoint(event.tfinger, width, height), true);
            return true;
        }
        case SDL_FINGERMOTION: {
            auto found = fingers_.find(event.tfinger.fingerId);
            if (found != fingers_.end())
                SetFinger(found->second, FingerPoint(event.tfinger, width, height), true);
            return false;
        }
        case SDL_FINGERUP: {
            auto found = fingers_.find(event.tfinger.fingerId);
            if (found == fingers_.end()) return false;
            SetFinger(found->second, FingerPoint(event.tfinger, width, height), false);
            // Frees the id for the next finger, while the fingers still down keep theirs.
            fingers_.erase(found);
            return true;
        }
        case SDL_KEYDOWN: {
            // A held key acts once: holding backspace deletes backward a single time.
            if (event.key.repeat) return false;
            const SDL_Keycode key = event.key.keysym.sym;
            // Backspace edits a focused field and goes no further; without one it falls through
            // and taps Escape, like the back key.
            if (key == SDLK_BACKSPACE)
                if (InputField* field = FocusedField()) {
                    field->DeleteBackward();
                    return false;
                }
            if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK)
                Input::TapKey(KeyCode::Escape);
            if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::TapKey(KeyCode::Return);
            return false;
        }
        case SDL_TEXTINPUT:
            // Typed characters arrive here as UTF-8, apart from the key events, and are dropped
            // when no field is focused.
            if (InputField* field = FocusedField()) field->TypeText(event.text.text);
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                Background(true);
            else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                     event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                Background(false);
            return false;
        case SDL_QUIT:
            // Either hook may be empty, in which case its event has no effect.
            if (hooks_.quit) hooks_.quit();
            return false;
        default:
            return false;
    }
}

}  // namespace engine::window
