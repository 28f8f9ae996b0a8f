#include "engine/Shader.h"

#include <map>

namespace engine {

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    static std::map<std::string, std::shared_ptr<const Shader>, std::less<>> shaders;
    auto it = shaders.find(name);
    if (it == shaders.end())
        it = shaders.emplace(std::string(name), std::make_shared<const Shader>(std::string(name))).first;
    return it->second;
}

}  // namespace engine
