/*
 * Puts a fixed text effect on a label's object. Set picks the preset from mEffect and passes its
 * numbers to ApplyShadow, ApplyOutLine or ApplyGradient, which configure the effect component and
 * take colours from the register through SkinColor. Shadows and outlines use mColor; gradients use
 * mGradientX and mGradientY instead.
 */
#include "ui/TextSetUnit.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Outline.h"
#include "ui/ColorRegister.h"

namespace Zelt::UI {

namespace {

// The preset's alpha replaces whatever alpha the register colour has.
engine::Color SkinColor(int id, float alpha) {
    engine::Color c = ColorRegister::GetColor(id);
    c.a = alpha;
    return c;
}

}  // namespace

void TextSetUnit::Set(engine::GameObject* target) const {
    using Blend = engine::GradientEffect::BlendMode;
    using Dir = engine::GradientEffect::Direction;
    switch (mEffect) {
        case TextEffect::None:
            // Returns without touching the target, so an effect set earlier stays on it.
            return;
        case TextEffect::Shadow_001:
            return ApplyShadow(target, mColor, 2, -2, 0.6f);
        case TextEffect::Shadow_002:
            // Differs from Shadow_001 only in the horizontal distance, 1 instead of 2.
            return ApplyShadow(target, mColor, 1, -2, 0.6f);
        case TextEffect::OutLine_001:
            return ApplyOutLine(target, mColor, 2, -2, 0.9f);
        case TextEffect::OutLine_002:
            // Same distance as OutLine_001 but fainter, with alpha 0.5 instead of 0.9.
            return ApplyOutLine(target, mColor, 2, -2, 0.5f);
        case TextEffect::Gradation_001:
            return ApplyGradient(target, mGradientX, mGradientY, -0.5f, Blend::Multiply, Dir::Vertical);
        case TextEffect::Gradation_002:
            // The two gradations differ only in offset, -0.5 against 0.2.
            return ApplyGradient(target, mGradientX, mGradientY, 0.2f, Blend::Multiply, Dir::Vertical);
    }
}

void TextSetUnit::ApplyShadow(engine::GameObject* target, int color, float x, float y, float a) {
    engine::Shadow* shadow = engine::Shadow::Ensure(target);
    if (!shadow) return;
    shadow->style = engine::Shadow::Style::Shadow3;
    shadow->effectDistance = {x, y};
    shadow->effectColor = SkinColor(color, a);
}

void TextSetUnit::ApplyOutLine(engine::GameObject* target, int color, float x, float y, float a) {
    engine::Outline* outline = engine::Outline::Ensure(target);
    if (!outline) return;
    outline->style = engine::Shadow::Style::Outline8;
    outline->effectDistance = {x, y};
    outline->effectColor = SkinColor(color, a);
}

void TextSetUnit::ApplyGradient(engine::GameObject* target, int x, int y, float offset,
                                engine::GradientEffect::BlendMode blend,
                                engine::GradientEffect::Direction type) {
    if (!target) return;
    auto* gradient = target->GetComponent<engine::GradientEffect>();
    // An existing component is reused, so setting a preset again changes it and does not stack a
    // second gradient.
    if (!gradient) gradient = target->AddComponent<engine::GradientEffect>();
    // Both ends are fully opaque, with alpha 1.
    gradient->gradient = engine::ColorGradient::TwoColors(SkinColor(x, 1), SkinColor(y, 1));
    gradient->blendMode = blend;
    gradient->offset = offset;
    gradient->direction = type;
}

// mID is not among the visited fields; it is set through SetTID.
void TextSetUnit::Fields(engine::FieldVisitor& v) {
    v.Enum("state", mState, StateNames);
    v.Enum("effect", mEffect, TextEffectNames);
    v.Field("color", mColor);
    v.Field("gradientColor01", mGradientX);
    v.Field("gradientColor02", mGradientY);
}

}  // namespace Zelt::UI
