#pragma once
#include <memory>
#include <vector>

namespace engine {

class LightProbes;
class Texture;

// One baked light map: its colour and its direction map.
struct LightmapData {
    std::shared_ptr<const Texture> lightmapColor;
    std::shared_ptr<const Texture> lightmapDir;
};

// The scene's baked lighting, one set per world: its light maps and light probes. Nothing is lit
// on this host; the values read back as set.
class LightmapSettings {
  public:
    static const std::vector<LightmapData>& lightmaps();
    static void SetLightmaps(std::vector<LightmapData> maps);
    // None until set.
    static std::shared_ptr<const LightProbes> lightProbes();
    static void SetLightProbes(std::shared_ptr<const LightProbes> probes);
};

}  // namespace engine
