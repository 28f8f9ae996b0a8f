#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class ABBundle;
class AsyncAssetData;
class ABLoad;
class ABRescLoad;
namespace engine {
class AnimationClip;
class AnimatorController;
class AssetBundle;
class GameObject;
class Material;
class Routine;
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
// are one entry). A remembered asset of another type than the one asked for gives null.
//
// In patch mode (the hook below answers true) an asset is looked for first in the bundle
// registered for its folder (the folder's path lower-cased, "/" as "_": "Texture/SlotEvent" is the
// bundle texture_slotevent), by its last path part; what a bundle lacks comes from the content
// built into the game. Outside patch mode, and for folders without a bundle, only the built-in
// content is read.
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

    // Whether the run patches its content; set by the layer that knows the configuration.
    static inline bool (*isPatchMode)() = nullptr;

    // The asset "path/name" of type T, or null when it exists nowhere.
    template <typename T = TextAsset>
    static Ref<T> LoadAsset(std::string_view path, std::string_view name);
    // Whether LoadAsset of the asset "path/name" reads the built-in content as things stand:
    // nothing is remembered under it, and no bundle of patch mode is registered for its folder.
    static bool ReadsBuiltIn(std::string_view full);
    // Every asset of type T of one folder: in patch mode with a bundle registered for the folder,
    // exactly what that bundle holds of the type; else the built-in folder's. Nothing is cached.
    template <typename T = TextAsset>
    static std::vector<Ref<T>> LoadAllAssets(std::string_view path);

    // A routine that loads "assetPath/assetName" as T, sets asset->assetData and calls onResult once;
    // its first step runs inside the call that starts it. A cached asset answers one frame later.
    // Otherwise the load completes at once: in patch mode from the folder's bundle alone (what the
    // bundle lacks is answered with no object), else from the built-in content.
    template <typename T>
    static engine::Routine LoadAsyncAsset(std::shared_ptr<AsyncAssetData> asset,
                                          std::function<void(AsyncAssetData&)> onResult);

    // Registers a loaded bundle under its name, the key of the folder it holds; a name already
    // registered keeps its first bundle (logged).
    static void LoadBundls(const std::string& name, std::shared_ptr<engine::AssetBundle> bundle);
    // The bundle registered for the folder of a full asset path, or null.
    static const ABBundle* FindBundle(std::string_view path);
    // Forgets every remembered asset; the next load reads it again. Bundles stay registered.
    static void UnLoadResc();
    // Unloads every registered bundle with the objects made from it and forgets the remembered
    // assets; the next use starts with empty holders.
    static void Destroy();

    // The holders: the bundle registry (a component on the persistent object "[Bundle]") and the
    // loaded-object cache, each created on first use.
    static ABLoad& bundles();
    static ABRescLoad& resc();

  private:
    static bool Patching();
};
