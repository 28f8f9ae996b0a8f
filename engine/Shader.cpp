/*
 * Keeps one shader object per name in the current World, created when Find() first asks for it;
 * FindAll() lists them in name order.
 */
#include "engine/Shader.h"

#include <map>

#include "engine/World.h"

namespace engine {
namespace {

struct KnownShaders {
    // The transparent std::less<> lets Find() search by string_view; a string is built only for a
    // new name.
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
};
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Known() {
    return World::Current().Get<KnownShaders>().shaders;
}

}  // namespace

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    auto it = Known().find(name);
    if (it == Known().end())
        it = Known().emplace(std::string(name), std::make_shared<Shader>(std::string(name))).first;
    return it->second;
}

std::vector<std::shared_ptr<Shader>> Shader::FindAll() {
    std::vector<std::shared_ptr<Shader>> all;
    for (const auto& [name, shader] : Known()) all.push_back(shader);
    return all;
}

}  // namespace engine
