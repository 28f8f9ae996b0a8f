/*
 * Gives a text element a look per state, held in three lists of units that each name the state
 * they serve. Awake shows the Normal look; later calls pick another state or add units to the
 * lists. The lists are also what Fields exposes, after the fields of the base text.
 */
#include "ui/UILabel.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/ui/GradientEffect.h"
#include "engine/ui/Outline.h"
#include "ui/AppMaster.h"

namespace Zelt::UI {

void UILabel::Awake() {
    Text::Awake();
    // Comes before the three calls below because the units take their colours from shared data.
    if (AppMaster::ensureData) AppMaster::ensureData();
    // Presets go first, so where a colour or effect unit touches the same property, the unit has
    // the last word.
    SetTextUIEffect(TextSetUnit::State::Normal);
    SetColorOption(ColorUnit::State::Normal);
    SetEffectOption(EffectUnit::State::Normal);
}

void UILabel::SetTextUIEffect(TextSetUnit::State state) {
    for (const TextSetUnit& set : mTextSets) {
        if (set.mState == state) set.Set(gameObject());
    }
}

void UILabel::SetColorOption(ColorUnit::State state) {
    for (const ColorUnit& unit : mColors) {
        if (unit.mState == state) unit.Set(this);
    }
}

void UILabel::SetEffectOption(EffectUnit::State state) {
    for (const EffectUnit& unit : mEffects) unit.Set(gameObject(), unit.mState == state);
}

void UILabel::SetColor(int colorTID, int state) {
    if (colorTID <= 0) return;
    // May append to mColors, so it has to run before the loop below starts iterating.
    CheckColor(state);
    for (ColorUnit& unit : mColors) {
        if (static_cast<int>(unit.mState) != state) continue;
        unit.SetColorTID(colorTID);
        // Recolours at once, even if the label was last shown in a different state.
        unit.Set(this);
    }
}

void UILabel::CheckColor(int state) {
    auto has = [state](const ColorUnit& u) { return static_cast<int>(u.mState) == state; };
    if (std::none_of(mColors.begin(), mColors.end(), has))
        mColors.emplace_back(static_cast<ColorUnit::State>(state));
}

void UILabel::CheckEffect(int state, int effTID, EffectUnit::TextEffect type) {
    if (effTID <= 0) return;
    // State and kind must both match: an Outline unit for Normal does not stop a Shadow unit being
    // added for Normal.
    auto has = [state, type](const EffectUnit& u) {
        return static_cast<int>(u.mState) == state && u.mEffect == type;
    };
    if (std::none_of(mEffects.begin(), mEffects.end(), has))
        mEffects.emplace_back(static_cast<EffectUnit::State>(state), type);
}

void UILabel::ActiveEffect(int gradient, int outline, int shadow, int state) {
    for (const EffectUnit& unit : mEffects) {
        if (static_cast<int>(unit.mState) != state) continue;
        // The unit only decides whether this runs; the switches come from the arguments. With
        // gradient 0, outline 1 and shadow 0, the outline goes on and the other two off.
        if (auto* s = engine::Shadow::On(gameObject())) s->SetEnabled(shadow > 0);
        if (auto* o = engine::Outline::On(gameObject())) o->SetEnabled(outline > 0);
        if (auto* g = GetComponent<engine::GradientEffect>()) g->SetEnabled(gradient > 0);
    }
}

void UILabel::Fields(engine::FieldVisitor& v) {
    Text::Fields(v);
    v.List("colors", mColors, [](engine::FieldVisitor& item, ColorUnit& unit) { unit.Fields(item); });
    v.List("effects", mEffects, [](engine::FieldVisitor& item, EffectUnit& unit) { unit.Fields(item); });
    v.List("textSets", mTextSets, [](engine::FieldVisitor& item, TextSetUnit& unit) { unit.Fields(item); });
}

}  // namespace Zelt::UI
