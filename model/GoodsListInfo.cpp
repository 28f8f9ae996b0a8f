/*
 * Looks goods up by scanning them in listed order, with Add using Find to keep each uID once.
 * Several goods may carry the same item, and then FindByItemID gives the first.
 */
#include "model/GoodsListInfo.h"

#include "model/GoodsInfo.h"

void GoodsListInfo::Add(std::shared_ptr<GoodsInfo> goods) {
    if (!goods || Find(goods->uID)) return;
    lstData.push_back(std::move(goods));
}

std::shared_ptr<GoodsInfo> GoodsListInfo::Find(int uID) const {
    for (const auto& goods : lstData)
        if (goods->uID == uID) return goods;
    return nullptr;
}

std::shared_ptr<GoodsInfo> GoodsListInfo::FindByItemID(int itemID) const {
    for (const auto& goods : lstData)
        if (goods->itemData && goods->itemID() == itemID) return goods;
    return nullptr;
}

std::optional<std::vector<std::shared_ptr<GoodsInfo>>> GoodsListInfo::Get(ItemEffectType type) const {
    std::vector<std::shared_ptr<GoodsInfo>> list;
    for (const auto& goods : lstData)
        if (goods->itemData && goods->itemData->itemEffectType == type) list.push_back(goods);
    if (list.empty()) return std::nullopt;
    return list;
}
