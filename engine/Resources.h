#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Built-in assets under the content folder, looked up by asset name: "TBL/KQ/Emblem" is the file
// content/TBL/KQ/Emblem.txt (or .json, .bytes, or the name as it stands). Tests can lay in-memory
// text assets over the folder.
class Resources {
public:
    static void SetContentRoot(std::filesystem::path root);
    static const std::filesystem::path& contentRoot();

    // The text of the asset, or nothing when it exists nowhere or its name is not a safe asset name.
    static std::optional<std::string> LoadText(std::string_view assetName);
    static bool Exists(std::string_view assetName);
    // The file behind an asset name, or nothing; the name must pass IsAssetName.
    static std::optional<std::filesystem::path> FindFile(std::string_view assetName);

    // In-memory assets that shadow the folder (tests, generated content).
    static void AddText(std::string assetName, std::string text);
    static void RemoveText(std::string_view assetName);
    static void ClearOverrides();

    // A relative name of '/'-separated segments, none empty, "." or "..", no backslash or NUL.
    static bool IsAssetName(std::string_view name);
    // A single segment: an asset name without any separator.
    static bool IsBareName(std::string_view name);

private:
    static std::map<std::string, std::string, std::less<>>& overrides();
};

}  // namespace engine
