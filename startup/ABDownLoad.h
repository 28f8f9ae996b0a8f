#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/net/HttpRequest.h"
#include "startup/ABPatch.h"

// Downloads the bundles of a patch's download list, three at a time, into the local folder; checks
// each file's MD5 and records each verified bundle in the local manifest at once, so an interrupted
// patch keeps every bundle finished so far. Lives on the persistent object "[Patch]", which it
// destroys when it ends.
//
// The first failed download ends the patch: the others are stopped, and the failed and stopped
// files are deleted and leave the local manifest (rewritten once), so the manifest lists exactly the
// verified files on disk and the next start fetches only the rest. A file whose MD5 differs is
// deleted and fails the same way.
class ABDownLoad : public engine::Component {
  public:
    struct DW {
        std::unique_ptr<engine::HttpRequest> Idown;
        PatchData entry;
        std::int64_t currentDownLoadBytes = 0;
    };

    ~ABDownLoad() override;

    // Takes the download list; `remote` is "{root}/{version}/{market}". Creates the local folder.
    void Apply(ABPatch info, std::string remote);
    // Fills the free slots while entries remain.
    void StartDownLoad();
    // Stops every running download.
    void AbortDownLoad();

    const ABPatch& patchList() const { return *patchList_; }

    std::string remotePath;
    std::filesystem::path localPath;
    int downLoadCount = 0;
    int doneCount = 0;
    std::int64_t currentByte = 0;
    std::int64_t totalByte = 0;
    std::array<std::optional<DW>, 3> down;
    std::function<void(const std::string&)> onError;
    std::function<void(float)> onProgress;
    std::function<void()> onDone;

  protected:
    void Update() override;
    // A downloader destroyed before its end (a new login) stops its transfers and discards their
    // files, as a failed end does, without calling back.
    void OnDestroy() override;

  private:
    void Completion(int slot, const std::string& err);
    void EndDownLoad(const std::string& err);
    // Stops every running transfer and discards its file; true when the local manifest changed.
    bool DiscardRunning();
    // Deletes a file that is not a verified bundle and drops its entry from the local manifest;
    // true when the manifest changed.
    bool Discard(const PatchData& entry);
    float Progress() const;

    std::optional<ABPatch> patchList_;
    bool ended_ = false;
};
