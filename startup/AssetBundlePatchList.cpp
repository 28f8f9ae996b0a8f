/*
 * Looks patch entries up by index or by exact text, returning pointers into patchList that hold
 * only until the vector changes.
 */
#include "startup/AssetBundlePatchList.h"

#include <algorithm>

namespace {

// The member pointer picks the field to compare, so one linear search serves name, CRC and hash.
// With duplicates the earliest entry wins.
const AssetBundlePatchData* First(const std::vector<AssetBundlePatchData>& list, std::string_view text,
                                  std::string AssetBundlePatchData::*field) {
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const AssetBundlePatchData& e) { return e.*field == text; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

const AssetBundlePatchData* AssetBundlePatchList::Get(int index) const {
    // The range test makes -1, or 3 in a list of three, give null.
    return index >= 0 && index < patchListCount() ? &patchList[static_cast<size_t>(index)] : nullptr;
}

const AssetBundlePatchData* AssetBundlePatchList::Get2Name(std::string_view name) const {
    return First(patchList, name, &AssetBundlePatchData::name);
}

const AssetBundlePatchData* AssetBundlePatchList::Get2CRC(std::string_view crc) const {
    return First(patchList, crc, &AssetBundlePatchData::crc);
}

const AssetBundlePatchData* AssetBundlePatchList::Get2Hash(std::string_view hash) const {
    return First(patchList, hash, &AssetBundlePatchData::hash);
}
