/*
 * Registers a folder of bundles in two passes: the first checks and opens every manifest entry,
 * the second hands the opened bundles to the asset loader. Any failure returns during the first
 * pass, which keeps the registration all or nothing.
 */
#include "startup/BundleFolder.h"

#include <fmt/format.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/AssetBundle.h"
#include "engine/Resources.h"
#include "foundation/ABUtil.h"
#include "foundation/AssetLoader.h"
#include "startup/ABConfig.h"
#include "startup/PatchJson.h"

int BundleFolder::Register(const std::filesystem::path& folder, std::string& error) {
    std::optional<PatchJson> manifest = PatchJson::LoadFile(folder / ABConfig::jsonName);
    if (!manifest) {
        error = fmt::format("{0} is missing or no manifest", (folder / ABConfig::jsonName).string());
        return -1;
    }
    // Holds the opened bundles until all have passed; an early return simply releases them.
    std::vector<std::pair<std::string, std::shared_ptr<engine::AssetBundle>>> loaded;
    for (const PatchData& entry : manifest->GetList()) {
        // The folder is below the manifest's own: a "dir" must be a relative name too.
        if (!entry.dir.empty() && !engine::Resources::IsAssetName(entry.dir)) {
            error = fmt::format("{0}: refused folder \"{1}\"", entry.bundleName, entry.dir);
            return -1;
        }
        // With dir "ui" and bundleName "icons" this is ui/icons plus the extension below `folder`;
        // an empty dir means `folder` itself.
        const std::filesystem::path file =
            folder / entry.dir / (entry.bundleName + std::string(ABConfig::extName));
        // The hashes are compared as exact text, so a difference in letter case also fails.
        if (ABUtil::FileHashOf(file).value_or("") != entry.hash1) {
            error = fmt::format("{0}: {1} is missing or its MD5 differs from the manifest", entry.bundleName,
                                file.string());
            return -1;
        }
        std::string why;
        std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(file, why);
        if (!bundle) {
            error = fmt::format("{0}: {1} {2}", entry.bundleName, file.string(), why);
            return -1;
        }
        loaded.emplace_back(entry.bundleName, std::move(bundle));
    }
    // Moving the pointers out leaves the vector's size unchanged, so the count below is still
    // right. An empty manifest gives 0, not -1.
    for (auto& [name, bundle] : loaded) AssetLoader::LoadBundls(name, std::move(bundle));
    return static_cast<int>(loaded.size());
}
