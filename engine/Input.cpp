#include "engine/Input.h"

#include <array>

namespace engine {
namespace {

constexpr int kKeys = static_cast<int>(KeyCode::Count);
struct KeyState {
    std::array<bool, kKeys> requested{};
    std::array<bool, kKeys> tapped{};
    std::array<bool, kKeys> held{};
    std::array<bool, kKeys> previous{};
};
KeyState g_keys;

struct PointerState {
    Vector2 requestedPosition;
    bool requestedHeld = false;
    Vector2 requestedScroll;
    Vector2 position;
    bool held = false;
    bool previous = false;
    Vector2 scroll;
};
PointerState g_pointer;

int Index(KeyCode key) { return static_cast<int>(key); }

}  // namespace

bool Input::GetKey(KeyCode key) { return g_keys.held[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return g_keys.held[Index(key)] && !g_keys.previous[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return !g_keys.held[Index(key)] && g_keys.previous[Index(key)]; }
void Input::SetKey(KeyCode key, bool held) { g_keys.requested[Index(key)] = held; }
void Input::TapKey(KeyCode key) { g_keys.tapped[Index(key)] = true; }
void Input::Reset() {
    g_keys = KeyState{};
    g_pointer = PointerState{};
}

Vector2 Input::mousePosition() { return g_pointer.position; }
bool Input::GetMouseButton(int button) { return button == 0 && g_pointer.held; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && g_pointer.held && !g_pointer.previous; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && !g_pointer.held && g_pointer.previous; }
Vector2 Input::mouseScrollDelta() { return g_pointer.scroll; }

void Input::SetPointer(Vector2 position, bool held) {
    g_pointer.requestedPosition = position;
    g_pointer.requestedHeld = held;
}

void Input::ScrollPointer(Vector2 delta) { g_pointer.requestedScroll += delta; }

void Input::BeginFrame() {
    g_keys.previous = g_keys.held;
    for (int i = 0; i < kKeys; ++i) {
        g_keys.held[i] = g_keys.requested[i] || g_keys.tapped[i];
        g_keys.tapped[i] = false;
    }
    g_pointer.previous = g_pointer.held;
    g_pointer.held = g_pointer.requestedHeld;
    g_pointer.position = g_pointer.requestedPosition;
    g_pointer.scroll = g_pointer.requestedScroll;
    g_pointer.requestedScroll = {};
}

}  // namespace engine
