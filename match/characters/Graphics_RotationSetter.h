#pragma once
#include "engine/Transform.h"
#include "match/characters/GraphicsRecords.h"
#include "match/characters/Graphics_ValueSetter.h"

namespace Zelt::Models {

// Turns its own object (the sun's direction, a sign) to the preset's world rotation.
class Graphics_RotationSetter : public Graphics_ValueSetter<Graphics::Rotation, engine::Transform*> {
  protected:
    std::string_view kind() const override { return "Rotation"; }
    engine::Transform* FindTarget() override { return transform(); }
};

}  // namespace Zelt::Models
