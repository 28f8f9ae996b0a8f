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
    std::vector<Handle<Component>> waitingForDrawn;
};
ScreenState& Current() { return World::Current().Get<ScreenState>(); }

}  // namespace

int Screen::width() { return Current().width; }
int Screen::height() { return Current().height; }
float Screen::dpi() { return Current().dpi; }
Rect Screen::safeArea() { return Current().safeArea; }

void Screen::SetResolution(int width, int height) {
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
    const std::vector<Handle<Component>> waiting = std::exchange(Current().waitingForDrawn, {});
    for (const Handle<Component>& c : waiting)
        if (Component* component = c.get()) component->SetLateUpdating(true);
}

void Screen::LateUpdateOnceDrawn(Component& component) {
    if (World::Current().framesDrawn()) return;
    component.SetLateUpdating(false);
    Current().waitingForDrawn.emplace_back(&component);
}

void Screen::Reset() {
    SetFramesDrawn(true);  // what waits for drawn frames is back on the walk
    Current() = ScreenState{};
    World::Current().framesDrawn() = false;
}

}  // namespace engine
