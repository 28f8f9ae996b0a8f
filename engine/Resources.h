#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AudioClip;

// Built-in assets under the content folder (the current world's content root), looked up by asset name:
// "TBL/KQ/Emblem" is the file content/TBL/KQ/Emblem.txt (or .json, .bytes, .wav, or the name as it stands).
// Tests can lay in-memory text assets over the folder.
class Resources {
  public:
    static void SetContentRoot(std::filesystem::path root);
    static const std::filesystem::path& contentRoot();

    // The text of the asset, or nothing when it exists nowhere or its name is not a safe asset name.
    static std::optional<std::string> LoadText(std::string_view assetName);
    static bool Exists(std::string_view assetName);
    // The file behind an asset name, or nothing; the name must pass IsAssetName.
    static std::optional<std::filesystem::path> FindFile(std::string_view assetName);

    // The sound clip of a wave asset, loaded once and shared; null when the asset is missing, or
    // when it is no wave (logged). Its .wav file is looked for before the other endings.
    static std::shared_ptr<AudioClip> LoadAudioClip(std::string_view assetName);
    // Drops every loaded clip that nothing but the cache holds; returns how many were dropped.
    static int UnloadUnusedAssets();

    // In-memory assets that shadow the folder (tests, generated content). Changing one forgets the
    // clip loaded from it; clearing them forgets every loaded clip.
    static void AddText(std::string assetName, std::string text);
    static void RemoveText(std::string_view assetName);
    static void ClearOverrides();
    static bool IsOverridden(std::string_view assetName);

    // A relative name of '/'-separated segments, none empty, "." or "..", no backslash or NUL.
    static bool IsAssetName(std::string_view name);
    // A single segment: an asset name without any separator.
    static bool IsBareName(std::string_view name);

  private:
    static std::map<std::string, std::string, std::less<>>& overrides();
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& clips();
};

}  // namespace engine
