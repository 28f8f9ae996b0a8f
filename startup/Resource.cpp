/*
 * Keeps match assets by key, in one table per kind, with a set of tables for each thread. Template
 * objects can be registered without being built: LoadCopied stores only their path, the first Find
 * builds them through Build, and Clone copies straight from the template until then.
 */
#include "startup/Resource.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Zelt::Models {

Resource::CacheManager::CacheManager() {
    // Item uses the type's number as the index, so each table's type must equal its position.
    for (int i = 0; i < static_cast<int>(CacheType::Max); ++i) tables[i].type = static_cast<CacheType>(i);
}

void Resource::CacheManager::Clear() {
    for (CacheTable& table : tables) table.Clear();
}

namespace {

thread_local Resource::CacheManager* g_inUse = nullptr;

}  // namespace

Resource::CacheManager& Resource::cacheMgr() {
    static thread_local CacheManager own;
    return g_inUse ? *g_inUse : own;
}

// The pointer is not owned: call this with null before the given cache is destroyed.
void Resource::UseCache(CacheManager* cache) { g_inUse = cache; }

bool Resource::CacheTable::LoadCopied(std::string_view key, std::string_view path, std::string_view file,
                                      bool log) {
    // A known key is not loaded again; it succeeds if still unbuilt or if it holds a template
    // object, and fails for another type.
    if (auto it = table.find(key); it != table.end())
        return std::any_cast<Unbuilt>(&it->second) || Find<engine::GameObject>(key) != nullptr;
    const std::string full = fmt::format("{0}/{1}", path, file);
    // In patch mode a bundle takes precedence over the template of the same path.
    if (AssetManager::Inst().isPatchMode() && AssetLoader::FindBundle(full))
        return Load<engine::GameObject>(key, path, file, log) != nullptr;
    if (!engine::Template::Load(full)) {
        if (log) LogLoadFailed(path, file);
        return false;
    }
    table.emplace(std::string(key), Unbuilt{std::string(path), std::string(file)});
    return true;
}

engine::GameObject* Resource::CacheTable::Build(std::any& entry) const {
    const Unbuilt unbuilt = std::any_cast<Unbuilt>(entry);
    engine::GameObject* object =
        AssetManager::Inst().LoadAsset<engine::GameObject>(unbuilt.path, unbuilt.file);
    // The handle replaces the stored path, so later finds skip the build. A failed load leaves an
    // empty handle and is not retried.
    entry = Kept<engine::GameObject>::type(object);
    return object;
}

engine::GameObject* Resource::CacheTable::Clone(std::string_view key) const {
    engine::GameObject* copy = nullptr;
    auto it = table.find(key);
    // Checked before Find, which would build the object just to copy it.
    if (const auto* unbuilt = it != table.end() ? std::any_cast<Unbuilt>(&it->second) : nullptr) {
        copy = engine::Template::Copy(fmt::format("{0}/{1}", unbuilt->path, unbuilt->file));
    } else if (engine::GameObject* stored = Find<engine::GameObject>(key)) {
        copy = engine::Template::Clone(stored);
    }
    if (!copy) engine::Log::Error("{0} resource clone failed! : {1}", tag, key);
    return copy;
}

void Resource::CacheTable::LogLoadFailed(std::string_view path, std::string_view file) {
    engine::Log::Error("{0} resource load failed! : {1}, {2}", tag, path, file);
}

}  // namespace Zelt::Models
