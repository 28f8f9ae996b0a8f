#pragma once
#include "engine/ui/Toggle.h"
#include "ui/ColorSetter.h"

namespace engine {
class GameObject;
}

// A toggle that paints its text with an on-state and an off-state of a colour setter and shows a
// linked object while on. It starts with the off look, whatever its authored state, until it is
// first toggled or set.
class ToggleEx : public engine::Toggle {
  public:
    bool isOn() const { return Toggle::isOn(); }
    // Changes the toggle when the value differs (its event repaints), then repaints directly too.
    void SetIsOn(bool value);
    void OnToggle(bool isOn);

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Start() override;

  private:
    engine::Handle<ColorSetter> mTextColor;
    engine::Handle<engine::GameObject> mObject;
    ColorSetter::State mOffState = ColorSetter::State::Custom0;
    ColorSetter::State mOnState = ColorSetter::State::Custom1;
    bool isInit = false;
};
