#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {
class AnimationClip;
class AnimatorController;
class GameObject;
class Material;
class SpriteAtlas;
class Texture;
}  // namespace engine

// A text asset: its full asset name and its bytes as stored.
struct TextAsset {
    std::string name;
    std::string text;
};

// Loads the assets the game asks for by folder and name ("{0}/{1}") and remembers every one found
// until UnLoadResc, under its path lower-cased with "/" as "_" (so "UI/Common/X" and "ui_common_x"
// are one entry). A remembered asset of another type than the one asked for gives null. Assets
// come from the content built into the game; content packs are not mounted, so none is consulted.
class AssetLoader {
  public:
    // What a load gives: the template object (an object tree that never wakes; clone it to use
    // it) for engine::GameObject, a shared material its users may change for engine::Material,
    // a shared asset for the others (TextAsset, engine::Texture, engine::SpriteAtlas,
    // engine::AnimationClip, engine::AnimatorController).
    template <typename T>
    using Ref = std::conditional_t<std::is_same_v<T, engine::GameObject>, engine::GameObject*,
                                   std::conditional_t<std::is_same_v<T, engine::Material>, std::shared_ptr<T>,
                                                      std::shared_ptr<const T>>>;

    // The asset "path/name" of type T, or null when it exists nowhere.
    template <typename T = TextAsset>
    static Ref<T> LoadAsset(std::string_view path, std::string_view name);
    // Forgets every remembered asset; the next load reads it again.
    static void UnLoadResc();
    // "path/name" lower-cased with "/" replaced by "_".
    static std::string CacheKey(std::string_view fullPath);

  private:
    static std::map<std::string, std::any, std::less<>>& loaded();
};
