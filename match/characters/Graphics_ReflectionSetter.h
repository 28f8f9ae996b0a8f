#pragma once
#include "engine/ReflectionProbe.h"
#include "match/characters/GraphicsRecords.h"
#include "match/characters/Graphics_ValueSetter.h"
namespace Zelt::Models {

// Fades the reflection probe on its own object.
class Graphics_ReflectionSetter
    : public Graphics_ValueSetter<Graphics::Reflection, engine::ReflectionProbe*> {
  protected:
    std::string_view kind() const override { return "Reflection"; }
    engine::ReflectionProbe* FindTarget() override;
};

}  // namespace Zelt::Models
