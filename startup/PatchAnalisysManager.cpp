/*
 * Empties the shared patch lists and tests cached versions against a given list.
 */
#include "startup/PatchAnalisysManager.h"

#include "startup/CachingUtility.h"

std::filesystem::path PatchAnalisysManager::cachingPath() { return CachingUtility::cachingPath(); }

void PatchAnalisysManager::Clear() {
    cacheList.clear();
    downList.clear();
    downList_Optional.clear();
}

bool PatchAnalisysManager::CheckDeleteTarget(const std::vector<AssetBundlePatchData>* list,
                                             const CachingProperty& version) {
    // No list means nothing is marked for deletion, whereas an empty list marks each version. The
    // same name with another hash also counts as a target.
    if (!list) return false;
    for (const AssetBundlePatchData& entry : *list)
        if (entry.name == version.name && entry.hash == version.hash) return false;
    return true;
}
