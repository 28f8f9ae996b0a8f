#include "startup/Resource.h"

#include "engine/Log.h"

namespace Zelt::Models {

Resource::CacheManager::CacheManager() {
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

void Resource::UseCache(CacheManager* cache) { g_inUse = cache; }

engine::GameObject* Resource::CacheTable::Clone(std::string_view key) const {
    engine::GameObject* stored = Find<engine::GameObject>(key);
    engine::GameObject* copy = stored ? engine::Template::Clone(stored) : nullptr;
    if (!copy) engine::Log::Error("{0} resource clone failed! : {1}", tag, key);
    return copy;
}

void Resource::CacheTable::LogLoadFailed(std::string_view path, std::string_view file) {
    engine::Log::Error("{0} resource load failed! : {1}, {2}", tag, path, file);
}

}  // namespace Zelt::Models
