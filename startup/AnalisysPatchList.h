#pragma once
#include <string_view>

#include "startup/AssetBundlePatchState.h"

// The older patch path's first state: a downloaded patch list is read into the asset manager.
class AnalisysPatchList : public AssetBundlePatchState {
  public:
    using AssetBundlePatchState::AssetBundlePatchState;
    // The bytes as UTF-8 text, read as "PatchList.json"; false when no list came out.
    bool ReadPatchList(std::string_view download);
};
