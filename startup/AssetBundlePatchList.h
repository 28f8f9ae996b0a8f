#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "startup/AssetBundlePatchData.h"

// The older patch list as read: its entries in file order.
class AssetBundlePatchList {
  public:
    int patchListCount() const { return static_cast<int>(patchList.size()); }
    // The entry at the index, or null outside the list.
    const AssetBundlePatchData* Get(int index) const;
    // The first entry whose name, CRC or hash is exactly the text, or null.
    const AssetBundlePatchData* Get2Name(std::string_view name) const;
    const AssetBundlePatchData* Get2CRC(std::string_view crc) const;
    const AssetBundlePatchData* Get2Hash(std::string_view hash) const;

    std::string gameVersion;
    std::vector<AssetBundlePatchData> patchList;
};
