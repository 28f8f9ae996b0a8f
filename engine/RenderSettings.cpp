/*
 * Keeps the ambient colour and sky-box material in a Settings object fetched from the current
 * world on each call, so a change of current world changes which values are read and written.
 */
#include "engine/RenderSettings.h"

#include "engine/Material.h"
#include "engine/World.h"

namespace engine {
namespace {

struct Settings {
    Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
    std::shared_ptr<Material> skybox;
};

Settings& TheSettings() { return World::Current().Get<Settings>(); }

}  // namespace

Color RenderSettings::ambientLight() { return TheSettings().ambient; }
void RenderSettings::SetAmbientLight(Color color) { TheSettings().ambient = color; }
const std::shared_ptr<Material>& RenderSettings::skybox() { return TheSettings().skybox; }
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) {
    TheSettings().skybox = std::move(material);
}

}  // namespace engine
