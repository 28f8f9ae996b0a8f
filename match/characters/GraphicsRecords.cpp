#include "match/characters/GraphicsRecords.h"

#include <cmath>

#include "engine/Light.h"
#include "engine/Material.h"
#include "engine/PostProcessVolume.h"
#include "engine/ReflectionProbe.h"
#include "engine/RenderSettings.h"
#include "engine/Transform.h"

namespace Zelt::Models {

namespace {

uint8_t Channel(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(
        std::lround(engine::Mathf::Lerp(static_cast<float>(a), static_cast<float>(b), t)));
}

engine::Color32 ToColor32(engine::Color c) {
    const auto byte = [](float v) {
        return static_cast<uint8_t>(std::lround(engine::Mathf::Clamp01(v) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

constexpr const char* kLightMapBlend = "_LTBlend";

}  // namespace

engine::Color32 GraphicsLerp::Of(engine::Color32 a, engine::Color32 b, float t) {
    return {Channel(a.r, b.r, t), Channel(a.g, b.g, t), Channel(a.b, b.b, t), Channel(a.a, b.a, t)};
}

bool Graphics::Ambient::Get(std::nullptr_t, Ambient& data) {
    data.ambientColor = ToColor32(engine::RenderSettings::ambientLight());
    return true;
}

bool Graphics::Ambient::Set(std::nullptr_t, const Ambient& data) {
    engine::RenderSettings::SetAmbientLight(data.ambientColor);
    return true;
}

bool Graphics::BloomData::Get(const engine::PostProcessVolume* volume, BloomData& data) {
    if (!volume || !volume->profile.bloom) return false;
    data.intensity = volume->profile.bloom->intensity;
    return true;
}

bool Graphics::BloomData::Set(engine::PostProcessVolume* volume, const BloomData& data) {
    if (!volume || !volume->profile.bloom) return false;
    volume->profile.bloom->intensity = data.intensity;
    return true;
}

bool Graphics::LightData::Get(const engine::Light* light, LightData& data) {
    if (!light) return false;
    data.intensity = light->intensity;
    data.strength = light->shadowStrength;
    data.color = ToColor32(light->color);
    return true;
}

bool Graphics::LightData::Set(engine::Light* light, const LightData& data) {
    if (!light) return false;
    light->intensity = data.intensity;
    light->shadowStrength = data.strength;
    light->color = data.color;
    return true;
}

bool Graphics::LightMap::Get(const std::vector<std::shared_ptr<engine::Material>>* mtrls, LightMap& data) {
    if (!mtrls) return false;
    for (const auto& material : *mtrls)
        if (material) {
            data.blend = material->GetFloat(kLightMapBlend);
            return true;
        }
    return false;
}

bool Graphics::LightMap::Set(std::vector<std::shared_ptr<engine::Material>>* mtrls, const LightMap& data) {
    if (!mtrls) return false;
    for (const auto& material : *mtrls)
        if (material) material->SetFloat(kLightMapBlend, data.blend);
    return true;
}

bool Graphics::Reflection::Get(const engine::ReflectionProbe* probe, Reflection& data) {
    if (!probe) return false;
    data.intensity = probe->intensity;
    return true;
}

bool Graphics::Reflection::Set(engine::ReflectionProbe* probe, const Reflection& data) {
    if (!probe) return false;
    probe->intensity = data.intensity;
    return true;
}

bool Graphics::Rotation::Get(const engine::Transform* target, Rotation& data) {
    if (!target) return false;
    data.value = target->rotation();
    return true;
}

bool Graphics::Rotation::Set(engine::Transform* target, const Rotation& data) {
    if (!target) return false;
    target->SetRotation(data.value);
    return true;
}

bool Graphics::Emission::Get(const engine::Material* mtrl, Emission& data) {
    if (!mtrl) return false;
    data.intensity = mtrl->GetFloat("_VarCont2");
    data.useColor = mtrl->GetFloat("_SubCont1");
    data.color1 = ToColor32(mtrl->GetColor("_VarCol2"));
    data.color2 = ToColor32(mtrl->GetColor("_VarCol1"));
    return true;
}

bool Graphics::Emission::Set(engine::Material* mtrl, const Emission& data) {
    if (!mtrl) return false;
    mtrl->SetFloat("_VarCont2", data.intensity);
    mtrl->SetFloat("_SubCont1", data.useColor);
    mtrl->SetColor("_VarCol2", data.color1);
    mtrl->SetColor("_VarCol1", data.color2);
    return true;
}

}  // namespace Zelt::Models
