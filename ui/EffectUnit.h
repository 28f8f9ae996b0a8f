#pragma once
#include <array>
#include <string_view>

#include "engine/Color.h"
#include "engine/Vector3.h"

namespace engine {
class FieldVisitor;
class GameObject;
}  // namespace engine

namespace Zelt::UI {

// A per-state text effect of a label: a shadow, an outline or a two-colour gradient in skin
// colour register colours.
struct EffectUnit {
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
    enum class TextEffect { None, Shadow, Outline, Gradient };
    static constexpr std::array<std::string_view, 4> TextEffectNames{"None", "Shadow", "Outline", "Gradient"};
    enum class Direction { Horizontal, Vertical, Angle, Diagonal };
    static constexpr std::array<std::string_view, 4> DirectionNames{"Horizontal", "Vertical", "Angle",
                                                                    "Diagonal"};

    State mState = State::Normal;
    TextEffect mEffect = TextEffect::None;
    int mColorID01 = 0;
    int mAlpha01 = 255;
    int mColorID02 = 1;
    int mAlpha02 = 255;
    engine::Vector2 mDistance{1, -1};  // whole units
    Direction mDirection = Direction::Vertical;

    EffectUnit() = default;
    explicit EffectUnit(State state) : mState(state) {}
    EffectUnit(State state, TextEffect eff) : mState(state), mEffect(eff) {}

    State state() const { return mState; }
    TextEffect effect() const { return mEffect; }
    engine::Vector2 distance() const { return mDistance; }
    Direction direction() const { return mDirection; }
    engine::Color color01() const { return Get(mColorID01, mAlpha01); }
    engine::Color color02() const { return Get(mColorID02, mAlpha02); }

    // Magenta while the skin colour register is empty; else its colour of the id (white when
    // absent) with alpha / 255.
    static engine::Color Get(int id, int alpha);
    // Switches this unit's effect on the object on or off; a None unit changes nothing.
    void Set(engine::GameObject* target, bool isOn) const;
    void ApplyShadow(engine::GameObject* target, bool isOn) const;
    void ApplyOutline(engine::GameObject* target, bool isOn) const;
    void ApplyGradient(engine::GameObject* target, bool isOn) const;
    // Each id above 0 replaces the stored one.
    void SetColor(int color01, int color02);
    void SetDistance(int x, int y) { mDistance = {static_cast<float>(x), static_cast<float>(y)}; }

    void Fields(engine::FieldVisitor& v);
};

}  // namespace Zelt::UI
