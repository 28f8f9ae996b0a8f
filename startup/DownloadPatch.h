#pragma once
#include <functional>
#include <vector>

#include "startup/AssetBundlePatchState.h"
#include "startup/AssetDownloader.h"

// The older patch path's download: the list of the downloader's phase, agreed to by the user, is
// fetched entry by entry into the bundle cache (CachingUtility), with progress each frame.
class DownloadPatch : public AssetBundlePatchState {
  public:
    DownloadPatch(AssetDownloader& downloader, std::function<void()> onFinish,
                  AssetDownloader::AgreementPopup onAgreement, AssetDownloader::DownLoading onProgress)
        : AssetBundlePatchState(downloader, std::move(onFinish)),
          onAgreement(std::move(onAgreement)),
          onProgress(std::move(onProgress)) {}
    void Enter() override;
    void Step();

    int index = -1;
    AssetDownloader::AgreementPopup onAgreement;
    AssetDownloader::DownLoading onProgress;

  private:
    const std::vector<AssetBundlePatchData>* list_ = nullptr;
};
