/*
 * Limits pointer hits to the mask's rectangle and exposes its one setting to field visitors.
 */
#include "engine/ui/Mask.h"

#include "engine/FieldVisitor.h"

namespace engine {

bool Mask::IsRaycastLocationValid(Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    // Without a RectTransform there is no boundary, so every point passes.
    return !rt || rt->ContainsScreenPoint(screenPoint);
}

void Mask::Fields(FieldVisitor& v) { v.Field("showMaskGraphic", showMaskGraphic); }

}  // namespace engine
