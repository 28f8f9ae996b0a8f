/*
 * Serves text assets through one shared cache, while template objects come straight from
 * engine::Template. A text found once is shared by later callers until UnLoadResc; a failed lookup
 * is not remembered, so the next call searches again.
 */
#include "startup/AssetLoader.h"

#include <fmt/format.h>

#include "engine/Resources.h"
#include "engine/templates/Template.h"

std::map<std::string, std::shared_ptr<const TextAsset>, std::less<>>& AssetLoader::loaded() {
    // Built on the first call, so loads made during static initialisation find a ready map.
    static std::map<std::string, std::shared_ptr<const TextAsset>, std::less<>> cache;
    return cache;
}

std::shared_ptr<const TextAsset> AssetLoader::LoadAsset(std::string_view path, std::string_view name) {
    std::string assetName = fmt::format("{0}/{1}", path, name);
    if (auto it = loaded().find(assetName); it != loaded().end()) return it->second;
    std::shared_ptr<const TextAsset> asset = LoadFromBundle(assetName);
    if (!asset) {
        std::optional<std::string> text = engine::Resources::LoadText(assetName);
        if (!text) return nullptr;
        asset = std::make_shared<const TextAsset>(TextAsset{assetName, std::move(*text)});
    }
    loaded().emplace(assetName, asset);
    return asset;
}

engine::GameObject* AssetLoader::LoadObject(std::string_view path, std::string_view name) {
    return engine::Template::LoadObject(fmt::format("{0}/{1}", path, name));
}

// Drops only the cache's share: callers that still hold a pointer keep their asset.
void AssetLoader::UnLoadResc() { loaded().clear(); }

// Patch mode reads content packs first; packs are not mounted yet, so nothing comes from them.
std::shared_ptr<const TextAsset> AssetLoader::LoadFromBundle(const std::string&) { return nullptr; }
