#pragma once
#include "engine/Authored.h"
#include "ui/ColorSetter.h"
#include "ui/UIBase.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

// A bar graph: a slider with a text showing its value without decimals.
class BarGraph : public UIBase, public engine::Authored {
  public:
    float value() const;
    // Sets the slider's range and value; without a slider only logs "slider is null : {name}".
    void SetValue(float min, float max, float value);
    // Switches the colour setters on the value text, the fill and the handle to the state.
    void SetColor(ColorSetter::State state);

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Text> text_Value;
};
