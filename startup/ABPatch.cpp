/*
 * Works out what a patch must fetch and what it must drop. Analisys hashes the files in the folder
 * against the remote manifest to build the download list, then removes the bundles that only the
 * local manifest still names. UpdateDownLoadList keeps totalDownLoadBytes equal to the sum over
 * the list, which the progress calculation divides by.
 */
#include "startup/ABPatch.h"

#include <algorithm>

#include "engine/Log.h"
#include "foundation/ABUtil.h"
#include "startup/ABConfig.h"

ABPatch ABPatch::Analisys(std::optional<PatchJson> local, PatchJson remote,
                          const std::filesystem::path& folder) {
    ABPatch patch(std::move(local), std::move(remote));
    for (const PatchData& entry : patch.remotePatchJson.GetList()) {
        const std::filesystem::path file = folder / entry.bundleName;
        std::error_code ec;
        // With an error code the test does not throw: a path that cannot be examined counts as
        // missing and is downloaded.
        if (std::filesystem::is_regular_file(file, ec)) {
            std::string hash = ABUtil::FileHashOf(file).value_or(std::string());
            if (hash != entry.hash1) {
                engine::Log::Debug("#patch : UpdateDownLoadList : {0} {1}", hash, entry.hash1);
                patch.UpdateDownLoadList(entry);
            }
        } else {
            engine::Log::Debug("#patch : UpdateDownLoadList : {0}", file.string());
            patch.UpdateDownLoadList(entry);
        }
    }
    if (!patch.localPatchJson) return patch;
    // Names are gathered first and deleted after the loop, because Delete changes the manifest
    // whose list is being walked.
    std::vector<std::string> dropped;
    for (const PatchData& entry : patch.localPatchJson->GetList()) {
        if (patch.remotePatchJson.isExists(entry)) continue;
        const std::filesystem::path file = folder / entry.bundleName;
        std::error_code ec;
        // remove also returns false for a file that was already gone, so the warning covers that
        // case too. The entry is dropped from the manifest either way.
        if (std::filesystem::remove(file, ec))
            engine::Log::Debug("File Deleted : {0}", file.string());
        else
            engine::Log::Warning("File Deleted Error! : {0}", file.string());
        dropped.push_back(entry.bundleName);
    }
    for (const std::string& name : dropped) patch.localPatchJson->Delete(name);
    if (!dropped.empty()) patch.localPatchJson->Save(folder / ABConfig::jsonName);
    return patch;
}

void ABPatch::UpdateDownLoadList(const PatchData& p) {
    // A repeated entry is downloaded once, so its bytes count once.
    if (std::find(downLoadList.begin(), downLoadList.end(), p) != downLoadList.end()) return;
    // Entries of 300 and 500 bytes give a total of 800, and adding the first again leaves it at
    // 800.
    downLoadList.push_back(p);
    totalDownLoadBytes += p.bytes;
}

const PatchData* ABPatch::Get(int index) const {
    // The pointer leads into downLoadList, so it holds only until the list next grows.
    return index >= 0 && index < downLoadCount() ? &downLoadList[static_cast<size_t>(index)] : nullptr;
}
