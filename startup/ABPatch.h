#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "startup/PatchJson.h"

// What one login's patch must do: the local and remote manifests, the bundles to download and the
// bytes they come to.
class ABPatch {
  public:
    ABPatch(std::optional<PatchJson> local, PatchJson remote)
        : localPatchJson(std::move(local)), remotePatchJson(std::move(remote)) {}

    // Compares the remote manifest with the bundle files in `folder`: a missing file, or one whose
    // MD5 differs from the entry's hash1, goes on the download list. Every bundle of the local
    // manifest that the remote one lacks is deleted from disk and from the local manifest, which is
    // rewritten once when any was. Whether a bundle is downloaded depends on its file alone, never
    // on the local manifest's hashes.
    static ABPatch Analisys(std::optional<PatchJson> local, PatchJson remote,
                            const std::filesystem::path& folder);

    // Adds the entry and counts its bytes, unless that same entry is listed.
    void UpdateDownLoadList(const PatchData& p);
    void UpdateRemoveList(const PatchData& p) { removeLoadList.push_back(p.bundleName); }
    int downLoadCount() const { return static_cast<int>(downLoadList.size()); }
    const PatchData* Get(int index) const;
    bool isNeedPatch() const { return !downLoadList.empty() || !removeLoadList.empty(); }

    std::optional<PatchJson> localPatchJson;
    PatchJson remotePatchJson;
    std::int64_t totalDownLoadBytes = 0;
    std::vector<PatchData> downLoadList;
    std::vector<std::string> removeLoadList;
};
