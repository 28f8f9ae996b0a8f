#pragma once
#include "engine/Light.h"
#include "match/characters/GraphicsRecords.h"
#include "match/characters/Graphics_ValueSetter.h"
namespace Zelt::Models {

// Fades the light on its own object.
class Graphics_LightSetter : public Graphics_ValueSetter<Graphics::LightData, engine::Light*> {
  protected:
    std::string_view kind() const override { return "Light"; }
    engine::Light* FindTarget() override;
};

}  // namespace Zelt::Models
