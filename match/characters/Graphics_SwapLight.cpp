/*
 * Holds two sets of baked lighting and puts one in use at a time. Both switches fill the sets
 * first, then hand maps, probes and cubemap over together through Use.
 */
#include "match/characters/Graphics_SwapLight.h"

#include "engine/ReflectionProbe.h"

namespace Zelt::Models {

void Graphics_SwapLight::Start() {
    brightDatas.clear();
    darkDatas.clear();
    EditInit();
}

void Graphics_SwapLight::EditInit() {
    // Takes whatever maps are in use at the first fill, so it has to run before the dark set is
    // put in place.
    if (brightDatas.empty()) brightDatas = engine::LightmapSettings::lightmaps();
    // With 3 colour maps and 2 direction maps, the third entry gets a null direction map.
    if (darkDatas.empty())
        for (std::size_t i = 0; i < lightMap.size(); ++i)
            darkDatas.push_back({lightMap[i], i < dir.size() ? dir[i] : nullptr});
}

void Graphics_SwapLight::SwapLightmapData() {
    if (swapLight) {
        BrightLightmap();
        swapLight = false;
    } else {
        DarkLightmap();
        swapLight = true;
    }
}

void Graphics_SwapLight::DarkLightmap() {
    EditInit();
    Use(darkDatas, 1);
}

void Graphics_SwapLight::BrightLightmap() {
    EditInit();
    Use(brightDatas, 0);
}

void Graphics_SwapLight::Use(const std::vector<engine::LightmapData>& maps, int set) {
    engine::LightmapSettings::SetLightmaps(maps);
    engine::LightmapSettings::SetLightProbes(lightProbe[set]);
    if (engine::ReflectionProbe* probe = probeComponent.get())
        probe->customBakedTexture = reflectionProbe[set];
}

}  // namespace Zelt::Models
