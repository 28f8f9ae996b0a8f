/*
 * Drives a slider and its value text together, and passes a colour state on to the ColorSetter
 * components on their parts.
 */
#include "ui/BarGraph.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

// A null part, or one without a ColorSetter, is skipped.
void SetStateOn(engine::Component* c, ColorSetter::State state) {
    if (!c) return;
    if (auto* setter = c->GetComponent<ColorSetter>()) setter->SetColor(state);
}

}  // namespace

float BarGraph::value() const { return slider ? slider->value() : 0.0f; }

void BarGraph::SetValue(float min, float max, float value) {
    if (!slider) {
        engine::Log::Output("slider is null : {0}", gameObject()->name());
        return;
    }
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    // The text prints the passed value, not one read back from the slider: 2.5 gives "3" and -2.5
    // gives "-3".
    slider->SetValue(value);
    // "0" format: whole units, halves away from zero.
    if (text_Value) text_Value->SetText(fmt::format("{}", std::llround(value)));
}

void BarGraph::SetColor(ColorSetter::State state) {
    // The text is recoloured before the slider check, so it changes even without a slider.
    SetStateOn(text_Value.get(), state);
    if (!slider) return;
    SetStateOn(slider->fillRect(), state);
    SetStateOn(slider->handleRect(), state);
}

void BarGraph::Fields(engine::FieldVisitor& v) {
    v.Ref("slider", slider);
    v.Ref("text_Value", text_Value);
}
