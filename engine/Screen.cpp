/*
 * Keeps the display's size, density, safe area and sleep setting as state of the current World.
 * Components whose updates only serve a drawn picture are taken off their walk and listed here
 * while no frames are drawn. Turning drawing on empties that list and puts back the components
 * that can still be reached.
 */
#include "engine/Screen.h"

#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace engine {
namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 320.0f;
    Rect safeArea{0, 0, 1280, 720};
    int sleepTimeout = Screen::kSystemSetting;
    struct Waiting {
        Handle<Component> component;
        bool late;  // off the late walk, else off the update walk
    };
    std::vector<Waiting> waitingForDrawn;
};
ScreenState& Current() { return World::Current().Get<ScreenState>(); }

}  // namespace

int Screen::width() { return Current().width; }
int Screen::height() { return Current().height; }
float Screen::dpi() { return Current().dpi; }
Rect Screen::safeArea() { return Current().safeArea; }

void Screen::SetResolution(int width, int height) {
    // A size of zero or less becomes 1, so 0 x 720 is kept as 1 x 720, and the safe area is built
    // from the corrected values.
    Current().width = width > 0 ? width : 1;
    Current().height = height > 0 ? height : 1;
    Current().safeArea =
        Rect(0, 0, static_cast<float>(Current().width), static_cast<float>(Current().height));
}

int Screen::sleepTimeout() { return Current().sleepTimeout; }
void Screen::SetSleepTimeout(int seconds) { Current().sleepTimeout = seconds; }
void Screen::SetSafeArea(Rect area) { Current().safeArea = area; }
void Screen::SetDpi(float dpi) { Current().dpi = dpi; }
bool Screen::framesDrawn() { return World::Current().framesDrawn(); }
void Screen::SetFramesDrawn(bool drawn) {
    World::Current().framesDrawn() = drawn;
    if (!drawn) return;
    // The list is moved out first, so a second call with true finds nothing to put back.
    const std::vector<ScreenState::Waiting> waiting = std::exchange(Current().waitingForDrawn, {});
    for (const auto& [c, late] : waiting) {
        Component* component = c.get();
        if (!component) continue;
        if (late)
            component->SetLateUpdating(true);
        else
            component->SetUpdating(true);
    }
}

void Screen::UpdateOnceDrawn(Component& component) {
    if (World::Current().framesDrawn()) return;
    component.SetUpdating(false);
    Current().waitingForDrawn.push_back({Handle<Component>(&component), false});
}

void Screen::LateUpdateOnceDrawn(Component& component) {
    if (World::Current().framesDrawn()) return;
    component.SetLateUpdating(false);
    Current().waitingForDrawn.push_back({Handle<Component>(&component), true});
}

void Screen::Reset() {
    SetFramesDrawn(true);  // what waits for drawn frames is back on the walk
    // Must follow the call above: this drops the waiting list, and a component still on it would
    // stay off its walk.
    Current() = ScreenState{};
    World::Current().framesDrawn() = false;
}

}  // namespace engine
