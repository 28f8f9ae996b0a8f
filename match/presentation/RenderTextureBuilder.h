#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Camera;
class RenderTexture;
class Text;
}  // namespace engine

// Renders a text once into a texture of its own: the text element is shown before the camera,
// whose view is drawn into a fresh copy of the template texture. The builder and its camera stay
// hidden between builds, and the camera keeps the template as its target.
class RenderTextureBuilder : public engine::Component, public engine::Authored {
  public:
    // The text at scale 1.
    std::shared_ptr<engine::RenderTexture> Build(std::string_view text, std::string_view font = {});
    // The text scaled in every axis, in `font` (the default font when empty; best fit is on exactly
    // for a dynamic font). Null, logging "RenderTexture objects is null pointer.", when the camera,
    // the template texture or the text element is missing.
    std::shared_ptr<engine::RenderTexture> Build(std::string_view text, float scale, std::string_view font);

    void Fields(engine::FieldVisitor& v) override;

    engine::Handle<engine::Camera> targetCamera;
    std::shared_ptr<engine::RenderTexture> nameTexture;  // the template
    engine::Handle<engine::Text> textObject;
    std::string defaultFont;  // the text element's font when none is set
};
