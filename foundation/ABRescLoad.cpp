/*
 * Caches type-erased objects. Adding, finding and removing share one key maker, so paths that
 * differ only in case name the same entry.
 */
#include "foundation/ABRescLoad.h"

#include "engine/Log.h"
#include "foundation/ABUtil.h"

void ABRescLoad::AddResc(std::string_view path, std::any object) {
    std::string key = ABUtil::MakeRescKey(path);
    if (loadResc.count(key)) {
        engine::Log::Error("Resc already Loaded {0}", key);
        return;
    }
    loadResc.emplace(std::move(key), std::move(object));
}

const std::any* ABRescLoad::FindResc(std::string_view path) const {
    auto it = loadResc.find(ABUtil::MakeRescKey(path));
    return it == loadResc.end() ? nullptr : &it->second;
}

void ABRescLoad::Remove(std::string_view path) {
    if (auto it = loadResc.find(ABUtil::MakeRescKey(path)); it != loadResc.end()) loadResc.erase(it);
    // Counted even when nothing was erased: a needless second lookup is harmless, a missed removal
    // is not.
    ++forgets_;
}

void ABRescLoad::Destroy() {
    loadResc.clear();
    ++forgets_;
}
