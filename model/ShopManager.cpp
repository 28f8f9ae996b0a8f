/*
 * Holds the shop's goods in a map of lists keyed by goods type, filled by Add, and a separate
 * vector of ShopItem records filled by AddShopItem. The two meet only in ClearShopItem, which
 * empties both.
 */
#include "model/ShopManager.h"

#include "foundation/Singleton.h"
#include "model/GoodsInfo.h"
#include "model/Utility.h"

void ShopItem::Apply(const ItemData* item, BuyMethodType type, int count, int price, int curLimit,
                     int totalLimit) {
    if (!item) return;
    itemData = item;
    buyType = type;
    itemCount = count;
    itemPrice = price;
    itemCurLimitCount = curLimit;
    itemTotalLimitCount = totalLimit;
}

ShopManager& ShopManager::Inst() {
    return Singleton<ShopManager>::Inst([] { return new ShopManager(); });
}

GoodsListInfo* ShopManager::Find(GoodsType type) {
    // The pointer leads into the map: adding other types leaves it valid, ClearShopItem does not.
    auto it = dicDatas.find(type);
    return it == dicDatas.end() ? nullptr : &it->second;
}

std::shared_ptr<GoodsInfo> ShopManager::Find(GoodsType type, int uID) {
    GoodsListInfo* list = Find(type);
    return list ? list->Find(uID) : nullptr;
}

void ShopManager::Add(std::shared_ptr<GoodsInfo> goods) {
    if (!goods) return;
    // Read before goods is moved from below; try_emplace then builds the list from its type only
    // when the map has none.
    const GoodsType type = goods->eGoodsType();
    dicDatas.try_emplace(type, type).first->second.Add(std::move(goods));
}

void ShopManager::ClearShopItem() {
    listShopItem.clear();
    for (auto& [type, list] : dicDatas) list.Clear();
    dicDatas.clear();
}

void ShopManager::AddShopItem(int shopID, int itemTID, BuyMethodType buyType, int itemCount, int itemPrice,
                              int itemCurLimitCount, int itemTotalLimitCount) {
    // An itemTID without item data adds no entry, so entries added here have a non-null itemData.
    const ItemData* item = Manage::Utility::GetItemData(itemTID);
    if (!item) return;
    ShopItem entry(shopID);
    entry.Apply(item, buyType, itemCount, itemPrice, itemCurLimitCount, itemTotalLimitCount);
    listShopItem.push_back(entry);
}
