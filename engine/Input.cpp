#include "engine/Input.h"

#include <array>

#include "engine/World.h"

namespace engine {
namespace {

constexpr int kKeys = static_cast<int>(KeyCode::Count);
struct KeyState {
    std::array<bool, kKeys> requested{};
    std::array<bool, kKeys> tapped{};
    std::array<bool, kKeys> held{};
    std::array<bool, kKeys> previous{};
};

struct PointerState {
    Vector2 requestedPosition;
    bool requestedHeld = false;
    Vector2 requestedScroll;
    Vector2 position;
    bool held = false;
    bool previous = false;
    Vector2 scroll;
};

struct InputState {
    KeyState keys;
    PointerState pointer;
};

KeyState& Keys() { return World::Current().Get<InputState>().keys; }
PointerState& Pointer() { return World::Current().Get<InputState>().pointer; }

int Index(KeyCode key) { return static_cast<int>(key); }

}  // namespace

bool Input::GetKey(KeyCode key) { return Keys().held[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return Keys().held[Index(key)] && !Keys().previous[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return !Keys().held[Index(key)] && Keys().previous[Index(key)]; }
void Input::SetKey(KeyCode key, bool held) { Keys().requested[Index(key)] = held; }
void Input::TapKey(KeyCode key) { Keys().tapped[Index(key)] = true; }
void Input::Reset() { World::Current().Get<InputState>() = InputState{}; }

Vector2 Input::mousePosition() { return Pointer().position; }
bool Input::GetMouseButton(int button) { return button == 0 && Pointer().held; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && Pointer().held && !Pointer().previous; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && !Pointer().held && Pointer().previous; }
Vector2 Input::mouseScrollDelta() { return Pointer().scroll; }

void Input::SetPointer(Vector2 position, bool held) {
    Pointer().requestedPosition = position;
    Pointer().requestedHeld = held;
}

void Input::ScrollPointer(Vector2 delta) { Pointer().requestedScroll += delta; }

void Input::BeginFrame() {
    KeyState& keys = Keys();
    PointerState& pointer = Pointer();
    keys.previous = keys.held;
    for (int i = 0; i < kKeys; ++i) {
        keys.held[i] = keys.requested[i] || keys.tapped[i];
        keys.tapped[i] = false;
    }
    pointer.previous = pointer.held;
    pointer.held = pointer.requestedHeld;
    pointer.position = pointer.requestedPosition;
    pointer.scroll = pointer.requestedScroll;
    pointer.requestedScroll = {};
}

}  // namespace engine
