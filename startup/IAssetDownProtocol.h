#pragma once
#include <functional>
#include <string>

#include "startup/AssetDownloader.h"

namespace engine {
class Routine;
}

// A transport of the older patch path: runs its patch states and reports download progress.
class IAssetDownProtocol {
  public:
    virtual ~IAssetDownProtocol() = default;
    virtual void Execute(PatchState state) = 0;
    virtual void Next() = 0;
    virtual engine::Routine DownloadAsset() = 0;

    AssetDownloader::DownLoading onDownLoading;
    AssetDownloader::CachedAssetLoading onCachedAssetLoading;
    AssetDownloader::AgreementPopup onDownLoadAgreementPopup;
};
