#pragma once
#include "engine/Renderer.h"
#include "match/characters/GraphicsRecords.h"
#include "match/characters/Graphics_ValueSetter.h"
namespace Zelt::Models {

// Fades the light-map blend of every material of the renderer on its own object.
class Graphics_LightMapSetter
    : public Graphics_ValueSetter<Graphics::LightMap, std::vector<std::shared_ptr<engine::Material>>*> {
  protected:
    std::string_view kind() const override { return "LightMap"; }
    std::vector<std::shared_ptr<engine::Material>>* FindTarget() override;
};

}  // namespace Zelt::Models
