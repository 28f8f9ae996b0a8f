#pragma once
#include <vector>

#include "engine/ui/Text.h"
#include "ui/ColorUnit.h"
#include "ui/EffectUnit.h"
#include "ui/TextSetUnit.h"

namespace Zelt::UI {

// The game's text element, with per-state colours, text effects and text-style presets in skin
// colour register colours. When made it starts the app's shared data if that has not run yet,
// then shows its Normal look.
class UILabel : public engine::Text {
  public:
    std::vector<ColorUnit> mColors;
    std::vector<EffectUnit> mEffects;
    std::vector<TextSetUnit> mTextSets;

    // Applies the presets of the state, in list order.
    void SetTextUIEffect(TextSetUnit::State state);
    // Recolours with every colour unit of the state, in list order.
    void SetColorOption(ColorUnit::State state);
    // Switches the effects of the state on and all others off, in list order (of two units of
    // one effect kind the later wins).
    void SetEffectOption(EffectUnit::State state);
    // With an id above 0: makes sure the state has a colour unit, gives every unit of the state
    // the id and recolours.
    void SetColor(int colorTID, int state);
    using engine::Text::SetColor;
    void CheckColor(int state);
    // With an id above 0, adds an effect unit of that kind and state unless one exists.
    void CheckEffect(int state, int effTID, EffectUnit::TextEffect type);
    // For a state that has effect units: the label's shadow, outline and gradient on where their
    // argument is above 0, off otherwise (each only when the label carries it).
    void ActiveEffect(int gradient, int outline, int shadow, int state);

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};

}  // namespace Zelt::UI
