#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/LightmapSettings.h"
#include "engine/Object.h"

namespace engine {
class LightProbes;
class ReflectionProbe;
class Texture;
}  // namespace engine

namespace Zelt::Models {

// Switches the scene between its bright baked lighting (what it loaded with) and a dark set:
// light maps, light probes and the reflection probe's cubemap. Scene bindings call the swap.
class Graphics_SwapLight : public engine::Component {
  public:
    std::vector<std::shared_ptr<const engine::Texture>> lightMap;          // the dark set's colour maps
    std::vector<std::shared_ptr<const engine::Texture>> dir;               // and their direction maps
    std::array<std::shared_ptr<const engine::LightProbes>, 2> lightProbe;  // 0 bright, 1 dark
    std::array<std::shared_ptr<const engine::Texture>, 2> reflectionProbe;
    engine::Handle<engine::ReflectionProbe> probeComponent;
    std::vector<engine::LightmapData> brightDatas;
    std::vector<engine::LightmapData> darkDatas;
    bool swapLight = false;  // the dark set is in use

    void SwapLightmapData();
    void DarkLightmap();
    void BrightLightmap();
    // Fills whichever of the two sets is still missing.
    void EditInit();

  protected:
    void Start() override;

  private:
    void Use(const std::vector<engine::LightmapData>& maps, int set);
};

}  // namespace Zelt::Models
