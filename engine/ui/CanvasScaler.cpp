/*
 * Works out the canvas scale from the current screen size and the authored settings, which Fields
 * hands to a visitor by name.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/Screen.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    // Logarithms let opposite ratios cancel: a screen twice the reference width and half its
    // height gives 1 and -1, which at weight 0.5 blend to 0, a scale of 1.
    float logWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    float logHeight = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    float weighted = Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight);
    return std::pow(2.0f, weighted);
}

void CanvasScaler::Fields(FieldVisitor& v) {
    v.Enum("uiScaleMode", uiScaleMode, ScaleModeNames);
    v.Field("scaleFactor", scaleFactor);
    v.Field("referenceResolution", referenceResolution);
    v.Field("matchWidthOrHeight", matchWidthOrHeight);
}

}  // namespace engine
