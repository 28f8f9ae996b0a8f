/*
 * Moves look values between the preset records and the engine objects they drive, with colours
 * held as bytes in the records and converted from floats on reading. Most Get and Set pairs are
 * plain copies that fail without a target. The sky differs: its speed and angle live in
 * thread-local state shared by every record, so reading or writing one sky record changes what the
 * others see. While no frames are drawn the angle advances only there, and PayRotation must settle
 * the debt before a material's angle is read or replaced.
 */
#include "match/characters/GraphicsRecords.h"

#include <cmath>
#include <memory>

#include "engine/Light.h"
#include "engine/Material.h"
#include "engine/PostProcessVolume.h"
#include "engine/ReflectionProbe.h"
#include "engine/RenderSettings.h"
#include "engine/Screen.h"
#include "engine/Texture.h"
#include "engine/Transform.h"

namespace Zelt::Models {

namespace {

// Blends in float and rounds to nearest, halves going up: 10 to 20 at 0.25 is 12.5 and gives 13. A
// plain cast would cut it to 12.
uint8_t Channel(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(
        std::lround(engine::Mathf::Lerp(static_cast<float>(a), static_cast<float>(b), t)));
}

engine::Color32 ToColor32(engine::Color c) {
    // Clamped before scaling because a bright colour may exceed 1: 1.2 would become 306, which
    // wraps to 50 in a byte.
    const auto byte = [](float v) {
        return static_cast<uint8_t>(std::lround(engine::Mathf::Clamp01(v) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

constexpr const char* kLightMapBlend = "_LTBlend";
// Speeds smaller than this count as standing still. SetRotForce and SetRotation must share the
// limit, so that a sky either turns or takes a fixed angle, never both.
constexpr float kStill = 0.00001f;

// The sky's speed and angle, shared by the thread's scene.
struct SkyTurn {
    float speed = 0.0f;
    float angle = 0.0f;
};
thread_local SkyTurn sky;

// Brought once into -360..360.
float InRange(float angle) {
    if (angle > 360.0f) return angle - 360.0f;
    if (angle < -360.0f) return angle + 360.0f;
    return angle;
}

engine::Material* SkyMaterial() { return engine::RenderSettings::skybox().get(); }

// Nothing shows a turning sky on a host that draws no frames, so its angle is then kept here and
// only the last one owed to its material is written: on the next drawn frame, before an angle is
// read back or a material copied, or when the sky moves to another material.
struct OwedTurn {
    // Only compared, never dereferenced; null means nothing is owed. The weak pointer beside it
    // tells whether the material still lives, since a new one could be given a freed one's
    // address.
    engine::Material* raw = nullptr;
    std::weak_ptr<engine::Material> material;
    float angle = 0.0f;
};
thread_local OwedTurn owed;

// Repeated calls for one living material just replace the angle, so many undrawn frames cost a
// single write later.
void Owe(const std::shared_ptr<engine::Material>& mtrl, float angle) {
    if (owed.raw != mtrl.get() || owed.material.expired()) {
        // Must come before the new material is stored: it writes the old angle to the old material
        // and then empties the record.
        Graphics::SkyBox::PayRotation();
        owed.raw = mtrl.get();
        owed.material = mtrl;
    }
    owed.angle = angle;
}

}  // namespace

engine::Color32 GraphicsLerp::Of(engine::Color32 a, engine::Color32 b, float t) {
    return {Channel(a.r, b.r, t), Channel(a.g, b.g, t), Channel(a.b, b.b, t), Channel(a.a, b.a, t)};
}

// The null parameter stands in for a target, as the ambient light belongs to the scene; so this
// cannot fail.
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

// Null entries are skipped. With no material at all it returns false and leaves the record as it
// was, whereas Set still returns true for an empty list.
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
    // The names cross over: color1 belongs to "_VarCol2" and color2 to "_VarCol1". Set uses the
    // same pairing, so change both together or a record read and written back would swap its
    // colours.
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

bool Graphics::ShadowData::Get(const engine::Material* mtrl, ShadowData& data) {
    if (!mtrl) return false;
    data.color = ToColor32(mtrl->GetColor("_MainCol"));
    return true;
}

bool Graphics::ShadowData::Set(engine::Material* mtrl, const ShadowData& data) {
    if (!mtrl) return false;
    mtrl->SetColor("_MainCol", data.color);
    return true;
}

// The folder is cut off first, so a dot in a folder name is never taken for the extension. Only
// the last dot counts: "sky/day.v2.png" gives "day.v2".
std::string Graphics::SkyBox::cubemapFile() const {
    const std::size_t slash = cubemapPath.find_last_of('/');
    std::string file = slash == std::string::npos ? cubemapPath : cubemapPath.substr(slash + 1);
    const std::size_t dot = file.find_last_of('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

std::string Graphics::SkyBox::cubemapDir() const {
    const std::size_t slash = cubemapPath.find_last_of('/');
    return slash == std::string::npos ? std::string() : cubemapPath.substr(0, slash);
}

std::shared_ptr<const engine::Texture> Graphics::SkyBox::cubemap() {
    if (cubemapPath.empty()) return nullptr;
    const std::string dir = cubemapDir();
    // Loads by the path without its extension: "sky/day.png" is asked for as "sky/day".
    std::shared_ptr<const engine::Texture> map =
        engine::Texture::Load(dir.empty() ? cubemapFile() : dir + "/" + cubemapFile());
    if (!map) cubemapPath.clear();
    return map;
}

void Graphics::SkyBox::SetCubemap(std::shared_ptr<const engine::Texture> map) {
    if (!map) {
        cubemapPath.clear();
        return;
    }
    // The name is taken before the map is moved away in the next statement.
    cubemapPath = map->name();
    engine::Texture::Register(std::move(map));
}

float Graphics::SkyBox::speed() { return sky.speed; }
float Graphics::SkyBox::angle() { return sky.angle; }

bool Graphics::SkyBox::Get(const engine::Material* mtrl, SkyBox& data) {
    if (!mtrl) return false;
    // An owed angle must reach its material first, or the read below would return an outdated one
    // and overwrite the shared angle with it.
    PayRotation();
    sky.angle = mtrl->GetFloat("_Rotation");
    data.force = sky.speed;
    data.rotation = sky.angle;
    data.tintColor = ToColor32(mtrl->GetColor("_Tint"));
    const std::shared_ptr<const engine::Texture> map = mtrl->GetTexture("_Tex");
    data.cubemapPath = map && map->isCubemap() ? map->name() : std::string();
    return true;
}

bool Graphics::SkyBox::Set(engine::Material* mtrl, const SkyBox& data) {
    if (!mtrl) return false;
    SetRotForce(data.force, data.rotation);
    // A copy, because cubemap() clears the path when loading fails and the caller's record must
    // stay unchanged.
    SkyBox record = data;
    mtrl->SetColor("_Tint", data.tintColor);
    mtrl->SetTexture("_Tex", record.cubemap());
    // Ends any cross-fade: the second map is dropped and the blend returns to 0.
    mtrl->SetTexture("_SubTex1", nullptr);
    mtrl->SetFloat("_Blend", 0.0f);
    return true;
}

void Graphics::SkyBox::SetRotForce(float force, float rotation) {
    sky.speed = force;
    // A moving sky keeps its present angle and ignores `rotation`, so changing the speed causes no
    // jump.
    if (std::fabs(force) >= kStill) return;
    sky.angle = InRange(rotation);
    // Clears the debt before the fixed angle is written; left standing, it would be paid on a
    // later drawn frame and turn the sky back.
    PayRotation();
    if (engine::Material* mtrl = SkyMaterial()) mtrl->SetFloat("_Rotation", sky.angle);
}

bool Graphics::SkyBox::SetRotation(float delta) {
    const std::shared_ptr<engine::Material>& mtrl = engine::RenderSettings::skybox();
    if (!mtrl) return false;
    const bool drawn = engine::Screen::framesDrawn();
    // Paid even when the sky is still, so a material left behind during undrawn frames also gets
    // its last angle.
    if (drawn) PayRotation();
    if (std::fabs(sky.speed) >= kStill) {
        // At 359.5 degrees, speed 2 and a step of 0.5 seconds, the sum 360.5 becomes 0.5.
        sky.angle = InRange(sky.angle + sky.speed * delta);
        if (drawn)
            mtrl->SetFloat("_Rotation", sky.angle);
        else
            Owe(mtrl, sky.angle);
    }
    return true;
}

void Graphics::SkyBox::PayRotation() {
    if (!owed.raw) return;
    if (const std::shared_ptr<engine::Material> mtrl = owed.material.lock())
        mtrl->SetFloat("_Rotation", owed.angle);
    // Emptied even if the material is gone, so a debt is paid at most once.
    owed = OwedTurn{};
}

bool Graphics::SkyBox::SetBlend(const std::shared_ptr<const engine::Texture>& newMap,
                                const std::shared_ptr<const engine::Texture>& oldMap) {
    engine::Material* mtrl = SkyMaterial();
    if (!mtrl) return false;
    // Compares pointers, not images, so two nulls are equal as well. The blend is reset in case an
    // earlier fade left it part-way.
    if (newMap == oldMap) {
        mtrl->SetFloat("_Blend", 0.0f);
        return false;
    }
    mtrl->SetTexture("_Tex", newMap);
    mtrl->SetTexture("_SubTex1", oldMap);
    mtrl->SetFloat("_Blend", 1.0f);
    return true;
}

// One step of a running fade: it leaves both textures as the other overload set them and ignores
// the record's cubemap path.
void Graphics::SkyBox::SetBlend(const SkyBox& data, float blend) {
    SetRotForce(data.force, data.rotation);
    if (engine::Material* mtrl = SkyMaterial()) {
        mtrl->SetColor("_Tint", data.tintColor);
        mtrl->SetFloat("_Blend", blend);
    }
}

}  // namespace Zelt::Models
