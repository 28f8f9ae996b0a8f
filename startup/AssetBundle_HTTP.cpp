/*
 * Drives the older patch path as a state machine. The constructor registers the four states, each
 * given Next as its finishing action; Execute enters a state on request, and Next decides what
 * follows one that has finished. Reading the list leads on to sorting it, while any other state's
 * end completes the asset manager's work, so downloading and caching start only through Execute.
 */
#include "startup/AssetBundle_HTTP.h"

#include "engine/Routine.h"
#include "startup/AnalisysCacheList.h"
#include "startup/AnalisysPatchList.h"
#include "startup/AssetManager.h"
#include "startup/CatchingPatch.h"
#include "startup/DownloadPatch.h"
#include "startup/PatchAnalisysManager.h"

AssetBundle_HTTP::AssetBundle_HTTP(AssetDownloader& downloader) : downloader(downloader) {
    // The states keep this pointer, so the object must stay at its address for as long as they may
    // finish.
    auto next = [this] { Next(); };
    stateMgr.Add(PatchState::AnalisysPatchList, std::make_shared<AnalisysPatchList>(downloader, next));
    stateMgr.Add(PatchState::AnalisysCacheList, std::make_shared<AnalisysCacheList>(downloader, next));
    stateMgr.Add(PatchState::DownloadPatch,
                 std::make_shared<DownloadPatch>(
                     downloader, next,
                     [this](std::function<void()> onOk, const std::string& size) {
                         // The callback is looked up when the state asks for it, so it may be
                         // assigned after construction; while it is unset, the request goes no
                         // further.
                         if (onDownLoadAgreementPopup) onDownLoadAgreementPopup(std::move(onOk), size);
                     },
                     [this](int count, int maxCount, const std::string& name, float rate) {
                         if (onDownLoading) onDownLoading(count, maxCount, name, rate);
                     }));
    stateMgr.Add(PatchState::CachingPatch,
                 std::make_shared<CatchingPatch>(downloader, next, [this](float percent) {
                     if (onCachedAssetLoading) onCachedAssetLoading(percent);
                 }));
}

void AssetBundle_HTTP::Execute(PatchState state) {
    switch (state) {
        case PatchState::CachingPatch:
            stateMgr.ChangeState(PatchState::CachingPatch);
            return;
        case PatchState::DownloadPatch:
            // Optional bundles count only when the downloader is in the Optional phase. With
            // nothing to fetch the state is not entered, and Complete is called directly.
            if (PatchAnalisysManager::isValidDownLoad() ||
                (downloader.downLoadPhase == PatchPhase::Optional && downloader.existOptionalPatch()))
                stateMgr.ChangeState(PatchState::DownloadPatch, true);
            else
                downloader.mgr.Complete();
            return;
        case PatchState::AnalisysPatchList:
            stateMgr.ChangeState(PatchState::AnalisysPatchList);
            return;
        // The sorting state is not started from here; Next enters it once the patch list has been
        // read.
        default:
            return;
    }
}

void AssetBundle_HTTP::Next() {
    if (stateMgr.currentState == PatchState::None)
        stateMgr.ChangeState(PatchState::AnalisysPatchList);
    else if (stateMgr.currentState == PatchState::AnalisysPatchList)
        stateMgr.ChangeState(PatchState::AnalisysCacheList);
    else
        downloader.mgr.Complete();
}

// Waits one frame and ends without starting a transfer.
engine::Routine AssetBundle_HTTP::DownloadAsset() { co_await engine::NextFrame{}; }
