#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "startup/AssetBundlePatchData.h"
#include "startup/CachingProperty.h"

// The older patch path's bundle cache in the persistent data folder: one folder per bundle name,
// in it one folder per version hash holding the bundle as "__data".
class CachingUtility {
  public:
    static std::filesystem::path cachingPath();
    // Creates the cache folder when missing; false when it still does not exist.
    static bool ReadyCache();
    // The cached versions: for every folder of the cache and every subfolder of it, the folder's
    // name as the bundle and the subfolder's as its hash.
    static std::vector<CachingProperty> GetCachingFolder();
    // Whether the version of that hash of the bundle is cached.
    static bool IsCached(std::string_view name, std::string_view hash);
    // Where a version is cached.
    static std::filesystem::path DataFile(std::string_view name, std::string_view hash);
    // The entries' sizes, read as whole numbers from their texts (an unreadable one counts 0).
    static std::int64_t GetDownLoadDataSize(const std::vector<AssetBundlePatchData>* list);
    static std::string GetDataSize(std::int64_t bytes);
    // The first version folder whose path holds `hash` decides: its "__data" file's size written
    // out equals `fileSize`; without such a file, true only for "0". False without the bundle's folder.
    static bool Verify(std::string_view bundleName, std::string_view fileSize, std::string_view hash);
};
