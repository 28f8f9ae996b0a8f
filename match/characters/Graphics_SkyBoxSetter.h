#pragma once
#include <memory>

#include "match/characters/GraphicsRecords.h"
#include "match/characters/Graphics_ValueSetter.h"

namespace engine {
class Material;
}

namespace Zelt::Models {

// Fades the scene's sky: tint and turning, and a cross-fade between two cubemaps; the sky turns
// by its speed in every frame.
class Graphics_SkyBoxSetter : public Graphics_ValueSetter<Graphics::SkyBox, engine::Material*> {
  public:
    // The sky material the scene gets a copy of when the setter starts; the scene's own without.
    std::shared_ptr<engine::Material> skybox;
    bool cubeBlend = false;

    void Changing(float deltaTime) override;
    // The sky turns every frame, fade or not.
    bool Resting() const override { return false; }

  protected:
    void Start() override;
    std::string_view kind() const override { return "SkyBox"; }
    engine::Material* FindTarget() override;
    // Cross-fades from the sky's cubemap to the record's.
    void OnFadeStart() override;
};

}  // namespace Zelt::Models
