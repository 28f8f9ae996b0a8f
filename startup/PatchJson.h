#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "startup/PatchData.h"

// The patch manifest "patch.json": {"patchData": [bundle, ...]} in server order. The same record
// is the server's list of bundles and the client's list of the bundles it downloaded and verified.
class PatchJson {
  public:
    static constexpr std::size_t kMaxBundleName = 128;

    // Whether a bundle name can be a file of the bundle folder: one plain file name (no separator,
    // no "." or "..", no drive or root, no NUL), at most kMaxBundleName bytes, and not the
    // manifest's own name.
    static bool IsBundleName(std::string_view name);
    // A manifest from its text; nothing (with `error` set) when the text is no manifest, or when
    // any entry names a bundle that IsBundleName refuses: such a manifest is refused whole.
    static std::optional<PatchJson> Parse(std::string_view text, std::string& error);
    // The manifest file, or nothing when it does not exist; a file that is no manifest is logged
    // and read as none.
    static std::optional<PatchJson> LoadFile(const std::filesystem::path& file);
    // Writes the manifest as UTF-8 JSON, atomically; false (logged) when it cannot be written.
    bool Save(const std::filesystem::path& file) const;
    std::string ToText() const;

    void Add(const PatchData& data) { patchData.push_back(data); }
    bool isExists(const PatchData& data) const { return GetData(data.bundleName) != nullptr; }
    const PatchData* GetData(std::string_view name) const;
    // Removes the first entry of that name; false when there is none.
    bool Delete(std::string_view name);
    // Replaces the first entry of the same name in place, or appends.
    void UpdateData(const PatchData& data);
    const std::vector<PatchData>& GetList() const { return patchData; }

    std::vector<PatchData> patchData;
};
