#pragma once
#include "foundation/TStateManager.h"
#include "startup/IAssetDownProtocol.h"

// The older patch path's HTTP transport: its four patch states, each ending in Next.
class AssetBundle_HTTP : public IAssetDownProtocol {
  public:
    explicit AssetBundle_HTTP(AssetDownloader& downloader);
    void Execute(PatchState state) override;
    void Next() override;
    engine::Routine DownloadAsset() override;

    TStateManager<PatchState> stateMgr;
    AssetDownloader& downloader;
};
