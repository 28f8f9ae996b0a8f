/*
 * Gives the scene its own copy of the sky material, then fades and turns that copy. OnFadeStart
 * settles whether two cubemaps are blended, and Changing keeps to that answer for the whole fade.
 */
#include "match/characters/Graphics_SkyBoxSetter.h"

#include "engine/Material.h"
#include "engine/RenderSettings.h"

namespace Zelt::Models {

void Graphics_SkyBoxSetter::Start() {
    Graphics::SkyBox::PayRotation();  // the copy takes the angle the scene's sky is owed
    const std::shared_ptr<engine::Material> source = skybox ? skybox : engine::RenderSettings::skybox();
    // Fades then write into the copy and leave the source material as it was.
    if (source) engine::RenderSettings::SetSkybox(std::make_shared<engine::Material>(*source));
}

engine::Material* Graphics_SkyBoxSetter::FindTarget() { return engine::RenderSettings::skybox().get(); }

void Graphics_SkyBoxSetter::OnFadeStart() {
    cubeBlend = Graphics::SkyBox::SetBlend(setData.cubemap(), getData.cubemap());
}

void Graphics_SkyBoxSetter::Changing(float deltaTime) {
    if (dataLerp.isActive()) {
        dataLerp.Update(deltaTime, tmpData);
        // Without a cross-fade the weight stays 0 while the record's other values still fade.
        Graphics::SkyBox::SetBlend(tmpData, cubeBlend ? dataLerp.lerp() : 0.0f);
    }
    Graphics::SkyBox::SetRotation(deltaTime);
}

}  // namespace Zelt::Models
