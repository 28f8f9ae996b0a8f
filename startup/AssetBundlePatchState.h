#pragma once
#include <functional>

#include "foundation/IState.h"

class AssetDownloader;

// The base of the older patch path's states: the downloader and the action that ends the state.
class AssetBundlePatchState : public IState {
  public:
    AssetBundlePatchState(AssetDownloader& downloader, std::function<void()> onFinish)
        : downloader(downloader), onFinish(std::move(onFinish)) {}
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}

  protected:
    void Finish() const {
        if (onFinish) onFinish();
    }

    AssetDownloader& downloader;
    std::function<void()> onFinish;
};
