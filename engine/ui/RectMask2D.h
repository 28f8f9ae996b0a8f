#pragma once
#include "engine/CachedCast.h"
#include "engine/Component.h"
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Clips everything below the object to its rectangle, for drawing and for pointer hits, without
// a graphic of its own.
class RectMask2D : public Component, public ICanvasRaycastFilter {
  public:
    RectTransform* rectTransform() const { return CachedCast<RectTransform>(transform()); }
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
};

}  // namespace engine
