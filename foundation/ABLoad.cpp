/*
 * Holds bundles in a map by folder key. LoadBundle stores its key as given, but FindBundle derives
 * one from an asset path, so callers must register under the form MakeBundleKey yields.
 */
#include "foundation/ABLoad.h"

#include "engine/Log.h"
#include "foundation/ABUtil.h"

void ABLoad::LoadBundle(const std::string& key, std::shared_ptr<engine::AssetBundle> bundle) {
    if (loadBundles.count(key)) {
        engine::Log::Error("AssetBundle already Loaded {0}", key);
        return;
    }
    loadBundles.emplace(key, ABBundle(key, std::move(bundle)));
}

const ABBundle* ABLoad::FindBundle(std::string_view path) const {
    auto it = loadBundles.find(ABUtil::MakeBundleKey(path));
    return it == loadBundles.end() ? nullptr : &it->second;
}

void ABLoad::Destroy() {
    for (auto& [key, bundle] : loadBundles) bundle.UnLoad();
    loadBundles.clear();
}
