#pragma once
#include "startup/AssetBundlePatchState.h"

// The older patch path's sorting: each entry of the patch list is cached, an optional download or
// a download.
class AnalisysCacheList : public AssetBundlePatchState {
  public:
    using AssetBundlePatchState::AssetBundlePatchState;
    void Enter() override;
    void Sort();
};
