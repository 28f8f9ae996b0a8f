/*
 * Turns requests for keys, pointer and fingers into per-frame input state held in the current
 * World. Setters write requested values and mark the state busy; BeginFrame copies them into the
 * values the getters read, after saving the last frame's. Down, up and touch phases come from
 * comparing those two frames, so a request is invisible until BeginFrame runs. The busy flags let
 * idle frames skip the copying.
 */
#include "engine/Input.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/World.h"

namespace engine {
namespace {

constexpr int kKeys = static_cast<int>(KeyCode::Count);
// A request lasts until SetKey changes it, whereas a tap is used up by one frame. Getters read
// held and previous, which change in BeginFrame.
struct KeyState {
    std::array<bool, kKeys> requested{};
    std::array<bool, kKeys> tapped{};
    std::array<bool, kKeys> held{};
    std::array<bool, kKeys> previous{};
    // Some key is asked for, held or was held: a frame can change what the keys read.
    bool busy = false;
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

// An entry outlives the lift by one frame, so that the Ended touch can be reported before it is
// erased.
struct FingerState {
    Vector2 requestedPosition;
    bool requestedHeld = false;
    Vector2 position;
    bool held = false;
    int order = 0;  // when it came down, for the touch order
};

struct InputState {
    KeyState keys;
    PointerState pointer;
    std::map<int, FingerState> fingers;
    std::vector<Touch> touches;
    Vector2 pointerPrevious;
    int nextOrder = 0;
    // The pointer or a finger was asked for, or a frame may still change what they read: a frame
    // of an idle pointer copies each value onto itself and makes no touch.
    bool pointerBusy = false;
};

KeyState& Keys() { return World::Current().Get<InputState>().keys; }
// The state a request is written to: a frame must take it in.
InputState& Asked() {
    World& w = World::Current();
    w.inputBusy() = true;
    return w.Get<InputState>();
}
PointerState& Pointer() { return World::Current().Get<InputState>().pointer; }
InputState& State() { return World::Current().Get<InputState>(); }

// The phase of a finger that is down now or was down in the last frame.
TouchPhase Phase(bool was, bool is, Vector2 from, Vector2 to) {
    // The order of the tests matters: a finger that moved as it lifted is Ended, not Moved, and
    // one that has just landed is Began wherever it was before.
    if (!was) return TouchPhase::Began;
    if (!is) return TouchPhase::Ended;
    return from == to ? TouchPhase::Stationary : TouchPhase::Moved;
}

int Index(KeyCode key) { return static_cast<int>(key); }

void BeginTouches(InputState& state) {
    const PointerState& pointer = state.pointer;
    // No finger nor pointer down, now or a frame ago: the touches stay none.
    if (!pointer.held && !pointer.previous && state.fingers.empty() && state.touches.empty()) return;
    std::vector<std::pair<int, Touch>> ordered;
    // The key -1 sorts the pointer ahead of the fingers, whose order numbers start at 1.
    if (pointer.held || pointer.previous)
        ordered.push_back({-1,
                           {0, pointer.position,
                            Phase(pointer.previous, pointer.held, state.pointerPrevious, pointer.position)}});
    for (auto it = state.fingers.begin(); it != state.fingers.end();) {
        FingerState& finger = it->second;
        // The old state is saved before the request overwrites it, since both the phase and the
        // erasure depend on it.
        const bool was = finger.held;
        const Vector2 from = finger.position;
        finger.held = finger.requestedHeld;
        finger.position = finger.requestedPosition;
        // A finger that lifts and lands again gets a new number, and so moves behind those that
        // stayed down.
        if (!was && finger.held) finger.order = ++state.nextOrder;
        if (was || finger.held)
            ordered.push_back(
                {finger.order, {it->first, finger.position, Phase(was, finger.held, from, finger.position)}});
        // A finger released before frame 5 gives Ended in frame 5, where was is still true, and is
        // erased in frame 6. One pressed and released between two frames is erased without giving
        // a touch.
        it = !was && !finger.held ? state.fingers.erase(it) : std::next(it);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    state.touches.clear();
    for (const auto& entry : ordered) state.touches.push_back(entry.second);
}

}  // namespace

bool Input::GetKey(KeyCode key) { return Keys().held[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) {
    const KeyState& keys = Keys();
    return keys.held[Index(key)] && !keys.previous[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    const KeyState& keys = Keys();
    return !keys.held[Index(key)] && keys.previous[Index(key)];
}
void Input::SetKey(KeyCode key, bool held) {
    KeyState& keys = Asked().keys;
    keys.requested[Index(key)] = held;
    keys.busy = true;
}
void Input::TapKey(KeyCode key) {
    KeyState& keys = Asked().keys;
    // Tapping a key that is already held gives no new down edge, because previous is already true.
    keys.tapped[Index(key)] = true;
    keys.busy = true;
}
// Current and previous values go together with the requests, so a held key or finger vanishes
// without an up edge or an Ended touch.
void Input::Reset() { World::Current().Get<InputState>() = InputState{}; }

Vector2 Input::mousePosition() { return Pointer().position; }
bool Input::GetMouseButton(int button) { return button == 0 && Pointer().held; }
bool Input::GetMouseButtonDown(int button) {
    const PointerState& pointer = Pointer();
    return button == 0 && pointer.held && !pointer.previous;
}
bool Input::GetMouseButtonUp(int button) {
    const PointerState& pointer = Pointer();
    return button == 0 && !pointer.held && pointer.previous;
}
Vector2 Input::mouseScrollDelta() { return Pointer().scroll; }

int Input::touchCount() {
    // Lifted fingers stay in touches() for one frame but are not counted here, so the count can be
    // smaller than the list.
    const std::vector<Touch>& list = touches();
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    }));
}

const std::vector<Touch>& Input::touches() { return State().touches; }

void Input::SetTouch(int fingerId, Vector2 position, bool held) {
    // Id 0 belongs to the pointer's own touch, so it and negative ids are ignored.
    if (fingerId <= 0) return;
    InputState& state = Asked();
    FingerState& finger = state.fingers[fingerId];
    finger.requestedPosition = position;
    finger.requestedHeld = held;
    state.pointerBusy = true;
}

void Input::SetPointer(Vector2 position, bool held) {
    InputState& state = Asked();
    state.pointer.requestedPosition = position;
    state.pointer.requestedHeld = held;
    state.pointerBusy = true;
}

void Input::ScrollPointer(Vector2 delta) {
    InputState& state = Asked();
    // Scrolls add up until the next frame takes them: two requests of 1 read as 2.
    state.pointer.requestedScroll += delta;
    state.pointerBusy = true;
}

void Input::BeginFrame() {
    World& w = World::Current();
    InputState& state = w.Get<InputState>();
    KeyState& keys = state.keys;
    PointerState& pointer = state.pointer;
    if (keys.busy) {
        // Must precede the loop, which overwrites held. A tap gives held without previous in the
        // first frame (down), previous without held in the second (up), and neither in the third,
        // when busy falls to false.
        keys.previous = keys.held;
        bool busy = false;
        for (int i = 0; i < kKeys; ++i) {
            keys.held[i] = keys.requested[i] || keys.tapped[i];
            keys.tapped[i] = false;
            busy = busy || keys.requested[i] || keys.held[i] || keys.previous[i];
        }
        keys.busy = busy;
    }
    // A frame of idle keys and pointer copies each value onto itself: the loop skips it until a
    // request comes.
    w.inputBusy() = keys.busy;
    if (!state.pointerBusy) return;
    // Position and held state are saved before the requests replace them; BeginTouches compares
    // both pairs to choose the pointer's phase.
    state.pointerPrevious = pointer.position;
    pointer.previous = pointer.held;
    pointer.held = pointer.requestedHeld;
    pointer.position = pointer.requestedPosition;
    pointer.scroll = pointer.requestedScroll;
    // Cleared once taken, so a scroll lasts one frame; the non-zero value keeps the pointer busy,
    // and the next frame sets it back to zero.
    pointer.requestedScroll = {};
    BeginTouches(state);
    // Anything that still differs from the last frame asks for another one: after a move,
    // pointerPrevious must catch up, and an Ended touch must leave the list.
    state.pointerBusy = pointer.held || pointer.previous || pointer.requestedHeld ||
                        !(pointer.position == pointer.requestedPosition) ||
                        !(state.pointerPrevious == pointer.position) || !(pointer.scroll == Vector2{}) ||
                        !state.fingers.empty() || !state.touches.empty();
    w.inputBusy() = keys.busy || state.pointerBusy;
}

}  // namespace engine
