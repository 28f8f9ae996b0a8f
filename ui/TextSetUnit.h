#pragma once
#include <array>
#include <string_view>

#include "engine/ui/GradientEffect.h"

namespace engine {
class FieldVisitor;
class GameObject;
}  // namespace engine

namespace Zelt::UI {

// One of six fixed text-style presets (two shadows, two outlines, two gradients) in skin colour
// register colours, for one label state. Presets never switch an effect off.
struct TextSetUnit {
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
    enum class TextEffect {
        None,
        Shadow_001,
        Shadow_002,
        OutLine_001,
        OutLine_002,
        Gradation_001,
        Gradation_002
    };
    static constexpr std::array<std::string_view, 7> TextEffectNames{
        "None", "Shadow_001", "Shadow_002", "OutLine_001", "OutLine_002", "Gradation_001", "Gradation_002"};

    State mState = State::Normal;
    int mID = 0;
    TextEffect mEffect = TextEffect::None;
    int mColor = 0;
    int mGradientX = 0, mGradientY = 0;  // first and second gradient colour ids

    State state() const { return mState; }
    int registID() const { return mID; }
    TextEffect effect() const { return mEffect; }
    void SetTID(int tid) { mID = tid; }

    void Set(engine::GameObject* target) const;
    // A three-copy shadow at (x, y) in the skin colour of the id with alpha a.
    static void ApplyShadow(engine::GameObject* target, int color, float x, float y, float a);
    // A smooth (eight-copy) outline at (x, y) in the skin colour of the id with alpha a.
    static void ApplyOutLine(engine::GameObject* target, int color, float x, float y, float a);
    // A two-key gradient from the skin colour of id x (top) to that of id y (bottom).
    static void ApplyGradient(engine::GameObject* target, int x, int y, float offset,
                              engine::GradientEffect::BlendMode blend,
                              engine::GradientEffect::Direction type);

    void Fields(engine::FieldVisitor& v);
};

}  // namespace Zelt::UI
