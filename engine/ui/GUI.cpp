/*
 * Collects the controls called during a frame and works out button clicks. Add starts a new list
 * at a frame's first control, and controls() hands out copies for drawing. The state belongs to
 * the calling thread, so controls must be added, read and reset on the same thread.
 */
#include "engine/ui/GUI.h"

#include <optional>

#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace engine {

namespace {

struct State {
    int frame = -1;
    std::vector<GUI::Control> controls;
    std::optional<Rect> held;  // the button the pointer went down on
};

State& state() {
    thread_local State s;
    return s;
}

}  // namespace

Rect GUI::ScreenRect(Rect position) {
    // On a screen 600 high, a control at y 10 with height 30 gets y 560, its bottom edge counted
    // from below.
    return {position.x, static_cast<float>(Screen::height()) - position.y - position.height, position.width,
            position.height};
}

GUI::Control& GUI::Add(Control::Kind kind, Rect position, std::string_view text, const GUIStyle& style) {
    State& s = state();
    if (s.frame != Time::frameCount()) {
        s.frame = Time::frameCount();
        s.controls.clear();
    }
    s.controls.push_back({kind, position, std::string(text), style, nullptr});
    // The reference is good until the next Add, which may move or clear the list.
    return s.controls.back();
}

bool GUI::Pressed(Rect position) {
    State& s = state();
    const bool over = ScreenRect(position).Contains(Input::mousePosition());
    // A button is known by its rectangle alone, so one that moves between press and release does
    // not report a click.
    if (Input::GetMouseButtonDown(0) && over) s.held = position;
    if (!Input::GetMouseButtonUp(0) || s.held != position) return false;
    // Cleared even when the pointer was let go elsewhere, so that press is over.
    s.held.reset();
    return over;
}

void GUI::Box(Rect position, std::string_view text, const GUIStyle& style) {
    Add(Control::Kind::Box, position, text, style);
}

void GUI::Label(Rect position, std::string_view text, const GUIStyle& style) {
    Add(Control::Kind::Label, position, text, style);
}

bool GUI::Button(Rect position, std::string_view text, const GUIStyle& style) {
    Add(Control::Kind::Button, position, text, style);
    return Pressed(position);
}

bool GUI::Button(Rect position, std::shared_ptr<const Texture> image, const GUIStyle& style) {
    Add(Control::Kind::Button, position, {}, style).image = std::move(image);
    return Pressed(position);
}

std::vector<GUI::Control> GUI::controls() {
    const State& s = state();
    const int now = Time::frameCount();
    // The previous frame counts too, for a reader that runs before this frame's controls are
    // called: those of frame 7 show in 7 and 8 and are gone in 9.
    return s.frame == now || s.frame + 1 == now ? s.controls : std::vector<Control>{};
}

void GUI::Reset() { state() = State{}; }

}  // namespace engine
