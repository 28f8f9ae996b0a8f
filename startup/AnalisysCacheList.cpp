/*
 * Sorts the asset manager's patch list into PatchAnalisysManager's shared lists, then finishes at
 * once within Enter.
 */
#include "startup/AnalisysCacheList.h"

#include "startup/AssetDownloader.h"
#include "startup/AssetManager.h"
#include "startup/CachingUtility.h"
#include "startup/PatchAnalisysManager.h"

void AnalisysCacheList::Enter() {
    Sort();
    Finish();
}

void AnalisysCacheList::Sort() {
    CachingUtility::ReadyCache();
    PatchAnalisysManager::Clear();
    for (const AssetBundlePatchData& entry : downloader.mgr.patchData().patchList) {
        // The cache test comes first, so an optional entry that is cached lands in cacheList. Any
        // phase other than Optional goes to downList.
        if (CachingUtility::IsCached(entry.name, entry.hash))
            PatchAnalisysManager::cacheList.push_back(entry);
        else if (entry.downLoadPhase() == PatchPhase::Optional)
            PatchAnalisysManager::downList_Optional.push_back(entry);
        else
            PatchAnalisysManager::downList.push_back(entry);
    }
}
