#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

#include "startup/AssetBundlePatchData.h"
#include "startup/CachingProperty.h"

// The older patch path's lists: what is cached, what must be downloaded, and the optional
// downloads.
class PatchAnalisysManager {
  public:
    static inline std::vector<AssetBundlePatchData> cacheList;
    static inline std::vector<AssetBundlePatchData> downList;
    static inline std::vector<AssetBundlePatchData> downList_Optional;

    static bool isValidDownLoad() { return !downList.empty(); }
    static std::filesystem::path cachingPath();
    static void Clear();
    // False without a list, false when an entry has the version's name and its hash, else true.
    static bool CheckDeleteTarget(const std::vector<AssetBundlePatchData>* list,
                                  const CachingProperty& version);
};
