/*
 * Walks the patch list of the downloader's phase and fetches its uncached bundles one at a time.
 * Enter picks the list and hands the agreement callback a continuation; running that starts Step.
 * Step skips entries until one needs fetching, then starts a routine which calls Step again when
 * its request ends, so downloads are strictly sequential. Past the last entry, Finish ends the
 * state.
 */
#include "startup/DownloadPatch.h"

#include <charconv>

#include "engine/AssetBundle.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/net/HttpRequest.h"
#include "foundation/g_AppManager.h"
#include "startup/CachingUtility.h"
#include "startup/PatchAnalisysManager.h"
#include "startup/PatchData.h"

void DownloadPatch::Enter() {
    // Step increments before it reads, so -1 makes entry 0 the first. Only Optional restarts the
    // count here: Essential and Base walk the same list, so their count carries on.
    index = -1;
    if (downloader.downLoadPhase == PatchPhase::Optional) downloader.downLoadCount = 0;
    switch (downloader.downLoadPhase) {
        case PatchPhase::Essential:
        case PatchPhase::Base:
            list_ = &PatchAnalisysManager::downList;
            break;
        case PatchPhase::Optional:
            list_ = &PatchAnalisysManager::downList_Optional;
            break;
        default:
            list_ = nullptr;
    }
    const std::string size = CachingUtility::GetDataSize(CachingUtility::GetDownLoadDataSize(list_));
    if (onAgreement) onAgreement([this] { Step(); }, size);
}

void DownloadPatch::Step() {
    ++index;
    // A phase without a list finishes at once, as does an empty list.
    if (!list_ || index >= static_cast<int>(list_->size())) return Finish();
    const AssetBundlePatchData& entry = (*list_)[static_cast<size_t>(index)];
    if (entry.downLoadPhase() != downloader.downLoadPhase) return Step();
    if (CachingUtility::IsCached(entry.name, entry.hash)) {
        ++downloader.downLoadCount;
        return Step();
    }
    // The name and hash become parts of the cache path, so both must be plain names. A refused
    // entry is logged and passed over without being counted.
    if (!engine::Resources::IsBareName(entry.name) || !engine::Resources::IsBareName(entry.hash)) {
        engine::Log::Error("[Cache to Bundle failed - {0}: not a plain name and hash", entry.fileName());
        return Step();
    }
    std::uint64_t size = 0;
    const auto [end, ec] = std::from_chars(entry.bytes.data(), entry.bytes.data() + entry.bytes.size(), size);
    // The whole text must be a number: "12a" stops before its end and is refused, as are empty
    // text, a sign and a value above kMaxBytes.
    if (ec != std::errc() || end != entry.bytes.data() + entry.bytes.size() ||
        size > static_cast<std::uint64_t>(PatchData::kMaxBytes)) {
        engine::Log::Error("[Cache to Bundle failed - {0}: the size \"{1}\" is refused", entry.fileName(),
                           entry.bytes);
        return Step();
    }
    // The routines run on the app's root, which lives for the run.
    g_AppManager::root()->OnStartCoroutine(
        [](DownloadPatch* self, AssetBundlePatchData e, int total, std::uint64_t size) -> engine::Routine {
            const std::filesystem::path file = CachingUtility::DataFile(e.name, e.hash);
            std::error_code ec;
            std::filesystem::create_directories(file.parent_path(), ec);
            auto request = engine::HttpRequest::GetToFile(
                AssetDownloader::GetURL(true, e.fileName(), e.revision), file, size);
            while (!request->isDone()) {
                if (self->onProgress)
                    self->onProgress(self->downloader.downLoadCount + 1, total, e.desc,
                                     request->downloadProgress());
                co_await engine::NextFrame{};
            }
            std::string why = request->error();
            if (!why.empty())
                engine::Log::Error("[Cache to Bundle failed - {0}: {1}", e.fileName(), why);
            else if (engine::AssetBundle::LoadFromFile(file, why))
                ++self->downloader.downLoadCount;
            else
                engine::Log::Error("[Cache to Bundle failed - {0}", e.fileName());
            self->Step();
        }(this, entry, static_cast<int>(list_->size()), size));
}
