/*
 * Keeps bundles in a map by name and turns resource paths into the flat names used as its keys.
 */
#include "startup/AssetBundleLoader.h"

#include <algorithm>

#include "foundation/EnumName.h"
#include "startup/AssetManager.h"

void AssetBundleLoader::Add(const std::string& name, std::shared_ptr<engine::AssetBundle> bundle) {
    // The first bundle under a name stays; a later one does not replace it.
    hashBundle.try_emplace(name, std::move(bundle));
}

std::shared_ptr<engine::AssetBundle> AssetBundleLoader::LoadBundle(std::string_view name) const {
    auto it = hashBundle.find(name);
    return it == hashBundle.end() ? nullptr : it->second;
}

bool AssetBundleLoader::VerifyPath(std::string_view path, std::string_view name, std::string& newPath,
                                   std::string& newName) const {
    const size_t slash = name.rfind('/');
    std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
    // Path "UI/Common" with name "Common/Icon" gives newName "Icon" and newPath "UI_Common". A
    // name ending in "/" has an empty last part and is kept whole. Both outputs are written even
    // when the result is false.
    newName = std::string(last.empty() ? name : last);
    newPath = std::string(path);
    std::replace(newPath.begin(), newPath.end(), '/', '_');
    // The bundles are held in memory, not as files beside the game: a name is verified against them.
    return IsContains(newPath);
}

std::string AssetBundleLoader::GetTypeOfFirstPath(RESOURCE_TYPE type) {
    return std::string(EnumToName(type));
}

BundleMode AssetBundleLoader::mode() const { return mgr.mode(); }
