#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color32.h"
#include "engine/Event.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "match/characters/EnvKey.h"

namespace engine {
class Light;
class Transform;
class Material;
class PostProcessVolume;
class ReflectionProbe;
class Texture;
}  // namespace engine

// The records of the look presets: each is a point of the grid (its key) with the values one
// setter writes to its target. CopyBy copies the values, not the key; LerpBy blends a to b by t
// (limited to 0..1); Get reads the target, Set writes it, both false without a target.
namespace Zelt::Models {

namespace GraphicsLerp {
inline float Of(float a, float b, float t) { return engine::Mathf::Lerp(a, b, t); }
engine::Color32 Of(engine::Color32 a, engine::Color32 b, float t);
}  // namespace GraphicsLerp

// The scene's ambient light colour.
struct Graphics::Ambient : Graphics::EnvKey {
    engine::Color32 ambientColor;

    void CopyBy(const Ambient& o) { ambientColor = o.ambientColor; }
    void LerpBy(const Ambient& a, const Ambient& b, float t) {
        ambientColor = GraphicsLerp::Of(a.ambientColor, b.ambientColor, t);
    }
    static bool Get(std::nullptr_t, Ambient& data);
    static bool Set(std::nullptr_t, const Ambient& data);
};

// The bloom of a post-processing volume.
struct Graphics::BloomData : Graphics::EnvKey {
    float intensity = 0.0f;

    void CopyBy(const BloomData& o) { intensity = o.intensity; }
    void LerpBy(const BloomData& a, const BloomData& b, float t) {
        intensity = GraphicsLerp::Of(a.intensity, b.intensity, t);
    }
    static bool Get(const engine::PostProcessVolume* volume, BloomData& data);
    static bool Set(engine::PostProcessVolume* volume, const BloomData& data);
};

// A light's intensity, shadow strength and colour.
struct Graphics::LightData : Graphics::EnvKey {
    float intensity = 0.0f;
    float strength = 0.0f;
    engine::Color32 color;

    void CopyBy(const LightData& o) {
        intensity = o.intensity;
        strength = o.strength;
        color = o.color;
    }
    void LerpBy(const LightData& a, const LightData& b, float t) {
        intensity = GraphicsLerp::Of(a.intensity, b.intensity, t);
        strength = GraphicsLerp::Of(a.strength, b.strength, t);
        color = GraphicsLerp::Of(a.color, b.color, t);
    }
    static bool Get(const engine::Light* light, LightData& data);
    static bool Set(engine::Light* light, const LightData& data);
};

// The light-map blend ("_LTBlend") of a renderer's materials: read from the first, written to all.
struct Graphics::LightMap : Graphics::EnvKey {
    float blend = 0.0f;

    void CopyBy(const LightMap& o) { blend = o.blend; }
    void LerpBy(const LightMap& a, const LightMap& b, float t) {
        blend = GraphicsLerp::Of(a.blend, b.blend, t);
    }
    static bool Get(const std::vector<std::shared_ptr<engine::Material>>* mtrls, LightMap& data);
    static bool Set(std::vector<std::shared_ptr<engine::Material>>* mtrls, const LightMap& data);
};

// A reflection probe's intensity.
struct Graphics::Reflection : Graphics::EnvKey {
    float intensity = 0.0f;

    void CopyBy(const Reflection& o) { intensity = o.intensity; }
    void LerpBy(const Reflection& a, const Reflection& b, float t) {
        intensity = GraphicsLerp::Of(a.intensity, b.intensity, t);
    }
    static bool Get(const engine::ReflectionProbe* probe, Reflection& data);
    static bool Set(engine::ReflectionProbe* probe, const Reflection& data);
};

// An object's world rotation, blended along the shorter way.
struct Graphics::Rotation : Graphics::EnvKey {
    engine::Quaternion value{};

    void CopyBy(const Rotation& o) { value = o.value; }
    void LerpBy(const Rotation& a, const Rotation& b, float t) {
        value = engine::Quaternion::Lerp(a.value, b.value, t);
    }
    static bool Get(const engine::Transform* target, Rotation& data);
    static bool Set(engine::Transform* target, const Rotation& data);
};

// A material's glow: "_VarCont2" the intensity, "_SubCont1" how much colour, "_VarCol2" and
// "_VarCol1" the two colours.
struct Graphics::Emission : Graphics::EnvKey {
    float intensity = 0.0f;
    float useColor = 0.0f;
    engine::Color32 color1;
    engine::Color32 color2;

    void CopyBy(const Emission& o) {
        intensity = o.intensity;
        useColor = o.useColor;
        color1 = o.color1;
        color2 = o.color2;
    }
    void LerpBy(const Emission& a, const Emission& b, float t) {
        intensity = GraphicsLerp::Of(a.intensity, b.intensity, t);
        useColor = GraphicsLerp::Of(a.useColor, b.useColor, t);
        color1 = GraphicsLerp::Of(a.color1, b.color1, t);
        color2 = GraphicsLerp::Of(a.color2, b.color2, t);
    }
    static bool Get(const engine::Material* mtrl, Emission& data);
    static bool Set(engine::Material* mtrl, const Emission& data);
};

// A scripted action of the look: an event that counts its listeners.
class Graphics::GraphicEvent {
  public:
    int count() const { return count_; }
    engine::Event<>::ListenerId AddListener(std::function<void()> action) {
        ++count_;
        return event_.AddListener(std::move(action));
    }
    // Never counts below 0.
    void RemoveListener(engine::Event<>::ListenerId id) {
        event_.RemoveListener(id);
        if (count_ > 0) --count_;
    }
    void RemoveAllListeners() {
        event_.RemoveAllListeners();
        count_ = 0;
    }
    // The action alone.
    void Set(std::function<void()> action) {
        RemoveAllListeners();
        AddListener(std::move(action));
    }
    void Invoke() const { event_.Invoke(); }

  private:
    engine::Event<> event_;
    int count_ = 0;
};

// A scripted action; writing it invokes it. Between two time steps it is the first step's until
// the blend reaches the second.
struct Graphics::Action : Graphics::EnvKey {
    GraphicEvent onAction;

    void CopyBy(const Action& o) { onAction = o.onAction; }
    void LerpBy(const Action& a, const Action& b, float t) { CopyBy(t < 1.0f ? a : b); }
    static bool Set(std::nullptr_t, const Action& data) {
        data.onAction.Invoke();
        return true;
    }
};

// An object shown or hidden; written through the active setter's object.
struct Graphics::Active : Graphics::EnvKey {
    bool inactive = false;

    bool active() const { return !inactive; }
    void CopyBy(const Active& o) { inactive = o.inactive; }
    void LerpBy(const Active& a, const Active& b, float t) { CopyBy(t < 1.0f ? a : b); }
};

// The colour of a shadow plane's material ("_MainCol").
struct Graphics::ShadowData : Graphics::EnvKey {
    engine::Color32 color;

    void CopyBy(const ShadowData& o) { color = o.color; }
    void LerpBy(const ShadowData& a, const ShadowData& b, float t) {
        color = GraphicsLerp::Of(a.color, b.color, t);
    }
    static bool Get(const engine::Material* mtrl, ShadowData& data);
    static bool Set(engine::Material* mtrl, const ShadowData& data);
};

// The scene's sky: its turning speed (degrees a second) or fixed angle, its tint and its cubemap.
// The speed and the angle are shared by every record of the thread's scene; the static operations
// work on the scene's sky-box material.
struct Graphics::SkyBox : Graphics::EnvKey {
    float force = 0.0f;
    float rotation = 0.0f;
    engine::Color32 tintColor;
    std::string cubemapPath;

    // A fade shows the start's cubemap for its first half.
    static constexpr float fadeLine = 0.5f;

    std::string cubemapFile() const;
    std::string cubemapDir() const;
    // None for an empty path; a path whose cubemap cannot be loaded is cleared.
    std::shared_ptr<const engine::Texture> cubemap();
    // Stores its name as the path and makes it findable by that name; none clears the path.
    void SetCubemap(std::shared_ptr<const engine::Texture> map);

    void CopyBy(const SkyBox& o) {
        force = o.force;
        rotation = o.rotation;
        tintColor = o.tintColor;
        cubemapPath = o.cubemapPath;
    }
    // The cubemap is a's below `line` and b's from there; between time steps the line is 1.
    void LerpBy(const SkyBox& a, const SkyBox& b, float t, float line = 1.0f) {
        const float c = engine::Mathf::Clamp01(t);
        force = GraphicsLerp::Of(a.force, b.force, c);
        rotation = GraphicsLerp::Of(a.rotation, b.rotation, c);
        tintColor = GraphicsLerp::Of(a.tintColor, b.tintColor, c);
        cubemapPath = c < line ? a.cubemapPath : b.cubemapPath;
    }
    static bool Get(const engine::Material* mtrl, SkyBox& data);
    static bool Set(engine::Material* mtrl, const SkyBox& data);

    static float speed();
    static float angle();
    // The speed; a still sky (|force| below 0.00001) takes `rotation` as its angle.
    static void SetRotForce(float force, float rotation);
    // Turns a moving sky by its speed; false without a sky-box material. While no frames are
    // drawn only the angle turns; its material gets it on the next drawn frame or PayRotation.
    static bool SetRotation(float delta);
    // Writes the angle a material is owed from frames that were not drawn.
    static void PayRotation();
    // Cross-fades from the old cubemap to the new; equal maps need no blend (false).
    static bool SetBlend(const std::shared_ptr<const engine::Texture>& newMap,
                         const std::shared_ptr<const engine::Texture>& oldMap);
    static void SetBlend(const SkyBox& data, float blend);
};

}  // namespace Zelt::Models
