#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/AppConfigData.h"

template <typename E>
struct EnumNames;

class AssetManager;
namespace engine {
class AssetBundle;
}

// The first folders of the older path's resource paths.
enum class RESOURCE_TYPE { UI = 0, Texture = 1, Sound = 2, Camera = 3, PlayerPhoto = 4, TBL = 5, total = 6 };

template <>
struct EnumNames<RESOURCE_TYPE> {
    using T = RESOURCE_TYPE;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::UI, "UI"},         {T::Texture, "Texture"},         {T::Sound, "Sound"},
        {T::Camera, "Camera"}, {T::PlayerPhoto, "PlayerPhoto"}, {T::TBL, "TBL"},
        {T::total, "total"}};
};

// The older path's bundle loader, keyed by resource folders; built with the asset manager, its
// dictionary never filled (the game's loads go through AssetLoader).
class AssetBundleLoader {
  public:
    explicit AssetBundleLoader(AssetManager& mgr) : mgr(mgr) {}

    // Adds unless the name is present.
    void Add(const std::string& name, std::shared_ptr<engine::AssetBundle> bundle);
    bool IsContains(std::string_view name) const { return hashBundle.count(name) > 0; }
    std::shared_ptr<engine::AssetBundle> LoadBundle(std::string_view name) const;

    // newName is the last "/"-part of name (the whole name when that part is empty), newPath the
    // path with "/" as "_"; true when a bundle of that name is held.
    bool VerifyPath(std::string_view path, std::string_view name, std::string& newPath,
                    std::string& newName) const;
    static std::string GetTypeOfFirstPath(RESOURCE_TYPE type);
    BundleMode mode() const;

    AssetManager& mgr;
    std::map<std::string, std::shared_ptr<engine::AssetBundle>, std::less<>> hashBundle;
};
