#pragma once
#include <functional>

#include "startup/AssetBundlePatchState.h"

// The older patch path's caching state: steps through the cached entries, reporting each; an
// entry's routine loads nothing and does not step on, so only an empty cache list finishes.
class CatchingPatch : public AssetBundlePatchState {
  public:
    CatchingPatch(AssetDownloader& downloader, std::function<void()> onFinish,
                  std::function<void(float)> onProgress)
        : AssetBundlePatchState(downloader, std::move(onFinish)), onProgress(std::move(onProgress)) {}
    void Enter() override { Step(); }
    void Step();

    int index = -1;
    std::function<void(float)> onProgress;
};
