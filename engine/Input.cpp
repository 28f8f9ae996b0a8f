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

int Index(KeyCode key) { return static_cast<int>(key); }

}  // namespace

bool Input::GetKey(KeyCode key) { return g_keys.held[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return g_keys.held[Index(key)] && !g_keys.previous[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return !g_keys.held[Index(key)] && g_keys.previous[Index(key)]; }
void Input::SetKey(KeyCode key, bool held) { g_keys.requested[Index(key)] = held; }
void Input::TapKey(KeyCode key) { g_keys.tapped[Index(key)] = true; }
void Input::Reset() { g_keys = KeyState{}; }

void Input::BeginFrame() {
    g_keys.previous = g_keys.held;
    for (int i = 0; i < kKeys; ++i) {
        g_keys.held[i] = g_keys.requested[i] || g_keys.tapped[i];
        g_keys.tapped[i] = false;
    }
}

}  // namespace engine
