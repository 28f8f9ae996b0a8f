/*
 * Keeps the baked light maps and probes in a record of the current world, so switching worlds
 * switches what these calls read and write.
 */
#include "engine/LightmapSettings.h"

#include "engine/LightProbes.h"
#include "engine/World.h"

namespace engine {
namespace {

struct Baked {
    std::vector<LightmapData> maps;
    std::shared_ptr<const LightProbes> probes;
};

Baked& TheBaked() { return World::Current().Get<Baked>(); }

}  // namespace

// The reference leads into that record: a later SetLightmaps in the same world replaces the
// elements behind it.
const std::vector<LightmapData>& LightmapSettings::lightmaps() { return TheBaked().maps; }
void LightmapSettings::SetLightmaps(std::vector<LightmapData> maps) { TheBaked().maps = std::move(maps); }
std::shared_ptr<const LightProbes> LightmapSettings::lightProbes() { return TheBaked().probes; }
void LightmapSettings::SetLightProbes(std::shared_ptr<const LightProbes> probes) {
    TheBaked().probes = std::move(probes);
}

}  // namespace engine
