#pragma once
#include <string>

#include "engine/Material.h"
#include "match/characters/GraphicsRecords.h"
#include "match/characters/Graphics_ValueSetter.h"

namespace Zelt::Models {

// Fades the glow of the first material of its own renderer whose name holds `mtrl`.
class Graphics_EmissionSetter : public Graphics_ValueSetter<Graphics::Emission, engine::Material*> {
  public:
    // The name fragment of the material it drives.
    std::string mtrl;

  protected:
    std::string_view kind() const override { return "Emission"; }
    // "EmissionSetter : Material find failed! : {0}, {1}" without it.
    engine::Material* FindTarget() override;
};

}  // namespace Zelt::Models
