/*
 * Limits pointer hits to the mask's rectangle; without a RectTransform, every point passes.
 */
#include "engine/ui/RectMask2D.h"

namespace engine {

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    return !rt || rt->ContainsScreenPoint(screenPoint);
}

}  // namespace engine
