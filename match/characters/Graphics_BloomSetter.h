#pragma once
#include "engine/PostProcessVolume.h"
#include "match/characters/GraphicsRecords.h"
#include "match/characters/Graphics_ValueSetter.h"
namespace Zelt::Models {

// Fades the bloom of the post-processing volume on its own object.
class Graphics_BloomSetter : public Graphics_ValueSetter<Graphics::BloomData, engine::PostProcessVolume*> {
  protected:
    std::string_view kind() const override { return "Bloom"; }
    engine::PostProcessVolume* FindTarget() override;
};

}  // namespace Zelt::Models
