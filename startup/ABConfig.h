#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// Where the bundles live, on the content server and on disk.
class ABConfig {
  public:
    static constexpr std::string_view extName = ".g";  // of a bundle on the server, not of the stored file
    static constexpr std::string_view jsonName = "patch.json";
    static constexpr std::string_view manifestName = "AssetBundleManifest";
    static constexpr std::string_view goPatchName = "[Patch]";
    static constexpr std::string_view localSaveFolder = "AssetBundles";
    static constexpr bool patchMode = true;

    // The content server's HTTPS root, ending in the product folder "KQ"; set by the run's
    // configuration, never built in.
    static inline std::string svrName;

    // The persistent data folder, the base of the local folder.
    static std::filesystem::path localSavePath();
    // "{persistent data}/AssetBundles".
    static std::filesystem::path localPath();
    // "{root}/{version}/{market}": the folder of the manifest and the bundles' folders.
    static std::string remotePath(std::string_view versionShort, std::string_view market);
};
