#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Color.h"
#include "engine/Shader.h"
#include "engine/Vector3.h"
#include "engine/Vector4.h"

namespace engine {

class Texture;

// A material: its name, the shader it is drawn with, and its properties by shader property name
// ("_MainTex", "_MainCol", "_Cutoff", "_Tiling"): textures with their offset and scale, colours,
// numbers and vectors. An unset texture is none, an unset offset zero, an unset scale one, an
// unset colour clear, an unset number zero and an unset vector zeros. Renderers share materials
// by pointer.
class Material {
  public:
    explicit Material(std::string name = "Material", std::shared_ptr<const Shader> shader = nullptr)
        : name(std::move(name)), shader(std::move(shader)) {}

    std::string name;
    std::shared_ptr<const Shader> shader;

    // A new material from the text asset of that name: {"shader": name, "textures": {property:
    // texture asset}, "colors": {property: [r, g, b, a]}, "floats": {property: number}}, named
    // after the asset's last part. Null when there is no such asset; a malformed one, or a
    // property that cannot be read, is logged (the property is left unset).
    static std::shared_ptr<Material> Load(std::string_view name);
    // The same from the asset's text; null (logged) when it is not a JSON object.
    static std::shared_ptr<Material> Parse(std::string_view name, std::string_view text);

    std::shared_ptr<const Texture> GetTexture(std::string_view property) const {
        auto it = textures_.find(property);
        return it == textures_.end() ? nullptr : it->second;
    }
    void SetTexture(std::string_view property, std::shared_ptr<const Texture> texture) {
        Put(textures_, property, std::move(texture));
    }

    Vector2 GetTextureOffset(std::string_view property) const {
        auto it = textureOffsets_.find(property);
        return it == textureOffsets_.end() ? Vector2{} : it->second;
    }
    void SetTextureOffset(std::string_view property, Vector2 offset) {
        Put(textureOffsets_, property, offset);
    }
    Vector2 GetTextureScale(std::string_view property) const {
        auto it = textureScales_.find(property);
        return it == textureScales_.end() ? Vector2{1, 1} : it->second;
    }
    void SetTextureScale(std::string_view property, Vector2 scale) { Put(textureScales_, property, scale); }

    Color GetColor(std::string_view property) const {
        auto it = colors_.find(property);
        return it == colors_.end() ? Color::clear() : it->second;
    }
    void SetColor(std::string_view property, Color color) { Put(colors_, property, color); }
    float GetFloat(std::string_view property) const {
        auto it = floats_.find(property);
        return it == floats_.end() ? 0.0f : it->second;
    }
    void SetFloat(std::string_view property, float value) { Put(floats_, property, value); }
    Vector4 GetVector(std::string_view property) const {
        auto it = vectors_.find(property);
        return it == vectors_.end() ? Vector4{} : it->second;
    }
    void SetVector(std::string_view property, Vector4 value) { Put(vectors_, property, value); }

  private:
    // A property set again (a sky turning every frame) keeps its entry rather than building a key.
    template <typename Map, typename V>
    static void Put(Map& map, std::string_view property, V&& value) {
        auto it = map.find(property);
        if (it != map.end())
            it->second = std::forward<V>(value);
        else
            map.emplace(std::string(property), std::forward<V>(value));
    }
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, Vector2, std::less<>> textureOffsets_;
    std::map<std::string, Vector2, std::less<>> textureScales_;
};

}  // namespace engine
