#pragma once
#include "engine/Authored.h"
#include "engine/CachedCast.h"
#include "engine/Component.h"
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Clips everything below the object to its rectangle, for drawing and for pointer hits, and
// decides whether its own graphic is drawn.
class Mask : public Component, public Authored, public ICanvasRaycastFilter {
  public:
    bool showMaskGraphic = true;

    RectTransform* rectTransform() const { return CachedCast<RectTransform>(transform()); }
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
