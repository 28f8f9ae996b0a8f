/*
 * Ties the shared value setter to the ambient record, which reaches the render settings directly.
 */
#pragma once
#include "match/characters/GraphicsRecords.h"
#include "match/characters/Graphics_ValueSetter.h"

namespace Zelt::Models {

// Fades the scene's ambient light colour.
class Graphics_AmbientSetter : public Graphics_ValueSetter<Graphics::Ambient, std::nullptr_t> {
  protected:
    std::string_view kind() const override { return "Ambient"; }
    std::nullptr_t FindTarget() override;
    // Null is the normal target here, so it counts as found.
    bool HasTarget(std::nullptr_t) const override { return true; }
};

}  // namespace Zelt::Models
