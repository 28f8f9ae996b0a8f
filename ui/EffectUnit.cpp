/*
 * Turns one stored text effect on or off on an object. Set calls all three Apply methods, and each
 * returns unless mEffect is its own kind, so at most one of them acts. Colours are looked up while
 * Set runs, so a later SetColor or SetDistance shows only after the next Set.
 */
#include "ui/EffectUnit.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/GradientEffect.h"
#include "engine/ui/Outline.h"
#include "ui/ColorRegister.h"

namespace Zelt::UI {

namespace {

// Serves outlines too, passed as engine::Shadow. Switching off changes only the enabled flag;
// colour and distance keep their last values.
void SwitchShadow(engine::Shadow* shadow, bool isOn, engine::Color color, engine::Vector2 distance) {
    if (!shadow) return;
    shadow->SetEnabled(isOn);
    if (!isOn) return;
    shadow->effectColor = color;
    shadow->effectDistance = distance;
    shadow->useGraphicAlpha = false;
}

}  // namespace

engine::Color EffectUnit::Get(int id, int alpha) {
    if (ColorRegister::colorSize() == 0) return engine::Color::magenta();
    engine::Color c = ColorRegister::GetColor(id);
    // Replaces the register's own alpha rather than scaling it: 51 gives 51 / 255 = 0.2. There is
    // no clamp here.
    c.a = static_cast<float>(alpha) / 255.0f;
    return c;
}

void EffectUnit::Set(engine::GameObject* target, bool isOn) const {
    if (!target) return;
    ApplyShadow(target, isOn);
    ApplyOutline(target, isOn);
    ApplyGradient(target, isOn);
}

void EffectUnit::ApplyShadow(engine::GameObject* target, bool isOn) const {
    if (mEffect != TextEffect::Shadow || !target) return;
    SwitchShadow(isOn ? engine::Shadow::Ensure(target) : engine::Shadow::On(target), isOn, color01(),
                 mDistance);
}

void EffectUnit::ApplyOutline(engine::GameObject* target, bool isOn) const {
    if (mEffect != TextEffect::Outline || !target) return;
    SwitchShadow(isOn ? engine::Outline::Ensure(target) : engine::Outline::On(target), isOn, color01(),
                 mDistance);
}

void EffectUnit::ApplyGradient(engine::GameObject* target, bool isOn) const {
    if (mEffect != TextEffect::Gradient || !target) return;
    auto* gradient = target->GetComponent<engine::GradientEffect>();
    // Switching off never adds the component; an object without a gradient is left as it is.
    if (!isOn) {
        if (gradient) gradient->SetEnabled(false);
        return;
    }
    if (!gradient) gradient = target->AddComponent<engine::GradientEffect>();
    gradient->SetEnabled(true);
    gradient->SetColors(color01(), color02());
    // The cast goes by number, so both Direction enums must keep the same order.
    gradient->direction = static_cast<engine::GradientEffect::Direction>(mDirection);
}

void EffectUnit::SetColor(int color01, int color02) {
    // Zero or a negative id keeps the stored one: SetColor(5, 0) changes only the first colour,
    // and id 0 cannot be set through this method.
    if (color01 > 0) mColorID01 = color01;
    if (color02 > 0) mColorID02 = color02;
}

void EffectUnit::Fields(engine::FieldVisitor& v) {
    v.Enum("state", mState, StateNames);
    v.Enum("effect", mEffect, TextEffectNames);
    v.Field("colorID01", mColorID01);
    v.Field("alpha01", mAlpha01);
    v.Field("colorID02", mColorID02);
    v.Field("alpha02", mAlpha02);
    v.Field("distance", mDistance);
    v.Enum("direction", mDirection, DirectionNames);
}

}  // namespace Zelt::UI
