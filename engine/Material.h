#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Shader.h"
#include "engine/Vector3.h"

namespace engine {

// A material: its name, the shader it is drawn with and the offset and scale of its textures by
// property name ("_MainTex"); an unset offset is zero, an unset scale one. Renderers share
// materials by pointer.
class Material {
  public:
    explicit Material(std::string name = "Material", std::shared_ptr<const Shader> shader = nullptr)
        : name(std::move(name)), shader(std::move(shader)) {}

    std::string name;
    std::shared_ptr<const Shader> shader;

    Vector2 GetTextureOffset(std::string_view property) const {
        auto it = textureOffsets_.find(property);
        return it == textureOffsets_.end() ? Vector2{} : it->second;
    }
    void SetTextureOffset(std::string_view property, Vector2 offset) {
        textureOffsets_.insert_or_assign(std::string(property), offset);
    }
    Vector2 GetTextureScale(std::string_view property) const {
        auto it = textureScales_.find(property);
        return it == textureScales_.end() ? Vector2{1, 1} : it->second;
    }
    void SetTextureScale(std::string_view property, Vector2 scale) {
        textureScales_.insert_or_assign(std::string(property), scale);
    }

  private:
    std::map<std::string, Vector2, std::less<>> textureOffsets_;
    std::map<std::string, Vector2, std::less<>> textureScales_;
};

}  // namespace engine
