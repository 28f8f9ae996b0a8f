/*
 * Simulates a finger by setting the engine's pointer and stepping one frame after every change, so
 * the UI sees press, moves and release in separate frames. Tap and Drag are built from Press,
 * MoveTo and Release.
 */
#include "tests/support/Pointer.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/RectTransform.h"

namespace testsupport {

// The last pressed or moved-to point, kept because Release takes no position and must lift where
// the pointer is.
engine::Vector2 Pointer::position_;

namespace {
void Frame() { engine::Engine::Step(1.0 / 60.0); }
}  // namespace

void Pointer::Press(engine::Vector2 at) {
    position_ = at;
    engine::Input::SetPointer(at, true);
    Frame();
}

void Pointer::MoveTo(engine::Vector2 to) {
    position_ = to;
    engine::Input::SetPointer(to, true);
    Frame();
}

void Pointer::Release() {
    engine::Input::SetPointer(position_, false);
    Frame();
}

void Pointer::Tap(engine::Vector2 at) {
    Press(at);
    Release();
}

void Pointer::Tap(std::string_view objectNameOrPath) { Tap(CenterOf(objectNameOrPath)); }

void Pointer::Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
    Press(from);
    // Starts at 1 since Press covers the start; the last step lands on the end. From x 0 to 100 in
    // 4 steps it visits 25, 50, 75 and 100, six frames in all.
    for (int i = 1; i <= steps; ++i)
        MoveTo(engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    Release();
}

engine::Vector2 Pointer::CenterOf(std::string_view objectNameOrPath) {
    engine::GameObject* object = engine::GameObject::Find(objectNameOrPath);
    EXPECT_NE(object, nullptr) << "no active object \"" << objectNameOrPath << "\"";
    auto* rt = object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
    EXPECT_NE(rt, nullptr) << "\"" << objectNameOrPath << "\" has no rectangle";
    // The failed expectations above don't stop the test, so a missing object still yields a
    // default point to tap.
    return rt ? rt->worldRect().center() : engine::Vector2{};
}

}  // namespace testsupport
