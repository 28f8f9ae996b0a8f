#pragma once
#include <memory>
#include <string>

#include "engine/Shader.h"

namespace engine {

// A material: its name and the shader it is drawn with. Renderers share materials by pointer.
class Material {
  public:
    explicit Material(std::string name = "Material", std::shared_ptr<const Shader> shader = nullptr)
        : name(std::move(name)), shader(std::move(shader)) {}

    std::string name;
    std::shared_ptr<const Shader> shader;
};

}  // namespace engine
