/*
 * Runs a patch's download list through three slots, driven by Update once the component holds a
 * list. Apply must come first, as it sets the paths and the list, and StartDownLoad then fills the
 * slots. Update polls them and hands each finished transfer to Completion, which verifies the
 * file, records it in the local manifest and refills the slots. The last success or the first
 * failure goes to EndDownLoad, which sets ended_; from then on StartDownLoad, Update and OnDestroy
 * return at once.
 */
#include "startup/ABDownLoad.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/net/HttpRequest.h"
#include "foundation/ABUtil.h"
#include "startup/ABConfig.h"

ABDownLoad::~ABDownLoad() = default;

void ABDownLoad::Apply(ABPatch info, std::string remote) {
    remotePath = std::move(remote);
    localPath = ABConfig::localPath();
    engine::Log::Warning("Download Remote Path : {0}", remotePath);
    engine::Log::Warning("Download Save Path : {0}", localPath.string());
    std::error_code ec;
    std::filesystem::create_directories(localPath, ec);
    for (auto& slot : down) slot.reset();
    // Read here because info is moved from on the next line.
    totalByte = info.totalDownLoadBytes;
    patchList_ = std::move(info);
}

void ABDownLoad::StartDownLoad() {
    if (!patchList_ || ended_) return;
    for (size_t j = 0; j < down.size() && downLoadCount < patchList_->downLoadCount(); ++j) {
        if (down[j]) continue;
        // downLoadCount counts entries started, not finished, and so is also the index of the next
        // one. With five entries the first call starts 0, 1 and 2 and leaves it at 3; the first
        // completion then starts entry 3 in the freed slot.
        const PatchData& entry = *patchList_->Get(downLoadCount++);
        std::string url =
            fmt::format("{0}/{1}/{2}{3}", remotePath, entry.dir, entry.bundleName, ABConfig::extName);
        down[j] = DW{engine::HttpRequest::GetToFile(std::move(url), localPath / entry.bundleName,
                                                    static_cast<std::uint64_t>(entry.bytes)),
                     entry, 0};
    }
}

void ABDownLoad::AbortDownLoad() {
    for (auto& slot : down)
        if (slot && slot->Idown) slot->Idown->Abort();
}

void ABDownLoad::Update() {
    if (!patchList_ || ended_) return;
    // Completion can end the patch, which empties every slot, so ended_ is tested again before the
    // next one is looked at.
    for (size_t j = 0; j < down.size() && !ended_; ++j) {
        if (!down[j]) continue;
        DW& slot = *down[j];
        if (!slot.Idown->isDone()) {
            const float fraction = slot.Idown->downloadProgress();
            slot.currentDownLoadBytes =
                static_cast<std::int64_t>(fraction * static_cast<float>(slot.entry.bytes));
            engine::Log::Debug("Downloaded {0:.1f}% : {1}, {2}", fraction * 100.0f, slot.entry.bundleName,
                               slot.entry.hash1);
            continue;
        }
        // Held in a string of its own, since Completion destroys the slot, and the request with
        // it, before it reads the text.
        std::string err = slot.Idown->error();
        if (err.empty())
            engine::Log::Warning("Downloaded 100%, {0}, {1}", slot.entry.bundleName, slot.entry.hash1);
        Completion(static_cast<int>(j), err);
    }
    // After an end nothing is reported from here: EndDownLoad has already sent the final 1.0 on
    // success and cleared the callback.
    if (!ended_ && onProgress) onProgress(Progress());
}

float ABDownLoad::Progress() const {
    // Nothing to fetch is all fetched, not 0/0.
    if (totalByte <= 0) return 1.0f;
    // Verified bundles count in full and running ones by their last polled bytes. With totalByte
    // 1000, currentByte 400 and one slot at 100, the result is 500/1000 = 0.5.
    std::int64_t bytes = currentByte;
    for (const auto& slot : down)
        if (slot) bytes += slot->currentDownLoadBytes;
    return std::min(1.0f, static_cast<float>(static_cast<double>(bytes) / static_cast<double>(totalByte)));
}

void ABDownLoad::Completion(int slot, const std::string& err) {
    // The entry is copied because the reset destroys it. The slot must be empty before
    // StartDownLoad can reuse it, and before EndDownLoad runs, whose DiscardRunning would
    // otherwise delete the bundle just verified.
    PatchData entry = down[static_cast<size_t>(slot)]->entry;
    down[static_cast<size_t>(slot)].reset();
    if (!err.empty()) {
        engine::Log::Error("#patch : {0} failed: {1}", entry.bundleName, err);
        // This slot is already empty, so DiscardRunning will not see it and its file has to be
        // discarded here.
        bool changed = Discard(entry);
        if (changed) patchList_->localPatchJson->Save(localPath / ABConfig::jsonName);
        return EndDownLoad(fmt::format("[{0}] {1}", entry.bundleName, err));
    }
    // When no hash comes back, an empty string goes through the same comparison as a wrong hash.
    std::string hash = ABUtil::FileHashOf(localPath / entry.bundleName).value_or(std::string());
    if (hash != entry.hash1) {
        engine::Log::Error("#patch : {0} has MD5 {1}, the manifest says {2}; deleted", entry.bundleName, hash,
                           entry.hash1);
        if (Discard(entry)) patchList_->localPatchJson->Save(localPath / ABConfig::jsonName);
        return EndDownLoad(fmt::format("{0} file hash Error !", entry.bundleName));
    }
    // A first patch may start without a local manifest; it is created when the first bundle has
    // been verified.
    if (!patchList_->localPatchJson) patchList_->localPatchJson.emplace();
    patchList_->localPatchJson->UpdateData(entry);
    if (!patchList_->localPatchJson->Save(localPath / ABConfig::jsonName))
        return EndDownLoad(fmt::format("[{0}] the manifest cannot be written", entry.bundleName));
    // Reached only by bundles both verified and saved in the manifest, so doneCount equals the
    // list's size only when the whole list has succeeded.
    ++doneCount;
    currentByte += entry.bytes;
    if (doneCount < patchList_->downLoadCount()) return StartDownLoad();
    EndDownLoad(std::string());
}

bool ABDownLoad::Discard(const PatchData& entry) {
    std::error_code ec;
    std::filesystem::remove(localPath / entry.bundleName, ec);
    // Without a local manifest the result is false, which is why callers may use localPatchJson
    // without a test after true. A failed file removal does not affect the result.
    return patchList_->localPatchJson && patchList_->localPatchJson->Delete(entry.bundleName);
}

bool ABDownLoad::DiscardRunning() {
    bool changed = false;
    for (auto& slot : down) {
        if (!slot) continue;
        // Waits for the transfer's thread, so the file is closed before it is deleted.
        slot->Idown.reset();
        // Discard stands first so that it runs for each slot; after "changed ||" it would be
        // skipped once changed was true.
        changed = Discard(slot->entry) || changed;
        slot.reset();
    }
    return changed;
}

void ABDownLoad::OnDestroy() {
    if (ended_ || !patchList_) return;
    // EndDownLoad destroys the object itself, so the test above keeps a finished patch from being
    // cleaned up twice.
    ended_ = true;
    if (DiscardRunning()) patchList_->localPatchJson->Save(localPath / ABConfig::jsonName);
}

void ABDownLoad::EndDownLoad(const std::string& err) {
    ended_ = true;
    if (DiscardRunning()) patchList_->localPatchJson->Save(localPath / ABConfig::jsonName);
    // The callbacks are moved to locals and the members cleared before any is called, so none can
    // be called a second time. A moved-from std::function has no specified content, hence the
    // explicit nulls.
    std::function<void(const std::string&)> error = std::move(onError);
    std::function<void(float)> progress = std::move(onProgress);
    std::function<void()> done = std::move(onDone);
    onError = nullptr;
    onProgress = nullptr;
    onDone = nullptr;
    if (!err.empty()) {
        if (error) error(err);
    } else {
        if (progress) progress(1.0f);
        if (done) done();
    }
    engine::GameObject::Destroy(gameObject());
}
