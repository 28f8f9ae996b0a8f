/*
 * Builds a material from a JSON text asset: Load fetches the text, Parse checks the root and
 * applies the groups of textures, colours and floats through Group. Only a missing asset or a root
 * that is no object gives null; a bad property is logged and the rest still load.
 */
#include "engine/Material.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Texture.h"

namespace engine {
namespace {

using json = nlohmann::json;

// The members of one property group, each handed to `read`; a group that is no object is logged.
template <typename Fn>
void Group(const json& root, const char* key, std::string_view asset, Fn&& read) {
    // A missing group is allowed and passes silently.
    auto group = root.find(key);
    if (group == root.end()) return;
    if (!group->is_object()) {
        Log::Error("[Material] \"{}\": \"{}\" is not an object", asset, key);
        return;
    }
    for (auto it = group->begin(); it != group->end(); ++it) {
        // The reader returns false only for a value of the wrong form; the loop then goes on to
        // the next property.
        if (!read(it.key(), it.value()))
            Log::Error("[Material] \"{}\": {} \"{}\" is not readable ({})", asset, key, it.key(),
                       Json::Excerpt(it.value()));
    }
}

}  // namespace

std::shared_ptr<Material> Material::Load(std::string_view name) {
    std::optional<std::string> text = Resources::LoadText(name);
    if (!text) return nullptr;
    return Parse(name, *text);
}

std::shared_ptr<Material> Material::Parse(std::string_view name, std::string_view text) {
    std::string error;
    json root = Json::Parse(text, error);
    // Json::Parse returns a discarded value on failure, which is no object either, so this one
    // test covers syntax errors and valid JSON of another kind.
    if (!root.is_object()) {
        Log::Error("[Material] \"{}\": not a JSON object{}", name, error.empty() ? "" : " (" + error + ")");
        return nullptr;
    }
    std::shared_ptr<const Shader> shader;
    if (auto it = root.find("shader"); it != root.end() && it->is_string())
        shader = Shader::Find(it->get_ref<const std::string&>());
    // "a/b/stone" is named "stone"; without a slash rfind gives npos, which plus 1 wraps to 0 and
    // keeps the whole name.
    auto material =
        std::make_shared<Material>(std::string(name.substr(name.rfind('/') + 1)), std::move(shader));
    Group(root, "textures", name, [&](const std::string& property, const json& v) {
        if (!v.is_string()) return false;
        // A texture that does not load leaves the property unset, yet the value counts as readable
        // because it was a string.
        if (auto texture = Texture::Load(v.get_ref<const std::string&>()))
            material->SetTexture(property, std::move(texture));
        return true;
    });
    Group(root, "colors", name, [&](const std::string& property, const json& v) {
        float c[4];
        if (!Json::Floats(v, c, 4)) return false;
        material->SetColor(property, {c[0], c[1], c[2], c[3]});
        return true;
    });
    Group(root, "floats", name, [&](const std::string& property, const json& v) {
        std::optional<float> f = Json::Float(v);
        if (f) material->SetFloat(property, *f);
        return f.has_value();
    });
    return material;
}

}  // namespace engine
