#pragma once
#include <array>
#include <string_view>

#include "engine/Color.h"

namespace engine {
class FieldVisitor;
class GameObject;
class Graphic;
}  // namespace engine

namespace Zelt::UI {

// A per-state colour of a label, sprite, texture or button option: a skin colour register id with
// an alpha.
struct ColorUnit {
    enum class State {
        Normal,
        Custom0,
        Custom1,
        Custom2,
        Custom3,
        Custom4,
        Custom5,
        Custom6,
        Custom7,
        Custom8,
        Custom9
    };
    static constexpr std::array<std::string_view, 11> StateNames{"Normal",  "Custom0", "Custom1", "Custom2",
                                                                 "Custom3", "Custom4", "Custom5", "Custom6",
                                                                 "Custom7", "Custom8", "Custom9"};

    State mState = State::Normal;
    int mID = 0;
    int mAlpha = 255;

    ColorUnit() = default;
    explicit ColorUnit(State state) : mState(state) {}

    State state() const { return mState; }
    int colorID() const { return mID; }
    int alpha() const { return mAlpha; }
    void SetColorTID(int tid) { mID = tid; }
    // orgColor while the skin colour register is empty (authored colours survive until it loads);
    // else the register's colour of the id (white when absent) with alpha / 255.
    engine::Color Get(engine::Color orgColor) const;
    void Set(engine::Graphic* graphic) const;
    // The first image, text or raw image on the object.
    void Set(engine::GameObject* target) const;

    void Fields(engine::FieldVisitor& v);
};

}  // namespace Zelt::UI
