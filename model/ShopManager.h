#pragma once
#include <map>
#include <memory>
#include <vector>

#include "model/GoodsListInfo.h"
#include "tables/ItemData.h"

// How a ShopItem is paid.
enum class BuyMethodType { None = 0, Gold = 1, Cash = 2 };

// A per-item record kept beside the goods lists; the list answer does not fill it.
class ShopItem {
  public:
    explicit ShopItem(int shopID) : shopID(shopID) {}

    int shopID = 0;
    const ItemData* itemData = nullptr;
    int itemCount = 0;
    BuyMethodType buyType = BuyMethodType::None;
    int itemPrice = 0;
    int itemCurLimitCount = 0;
    int itemTotalLimitCount = 0;

    int itemTID() const { return itemData ? itemData->TID : 0; }
    int itemNameStringTID() const { return itemData ? itemData->nameStringTID : 0; }
    // Nothing without an item.
    void Apply(const ItemData* item, BuyMethodType type, int count, int price, int curLimit, int totalLimit);
};

// The shop's goods, one list per goods type, as the last list answer gave them; a purchase answer
// changes a goods' bought count in place. Lives in memory only.
class ShopManager {
  public:
    // This thread's one instance (see Singleton).
    static ShopManager& Inst();

    void Initialize() {}
    void Destroy() {}

    GoodsListInfo* Find(GoodsType type);
    std::shared_ptr<GoodsInfo> Find(GoodsType type, int uID);
    // Into the list of the goods' type, made when missing; a missing goods is ignored.
    void Add(std::shared_ptr<GoodsInfo> goods);
    void ClearShopItem();
    void AddShopItem(int shopID, int itemTID, BuyMethodType buyType, int itemCount, int itemPrice,
                     int itemCurLimitCount, int itemTotalLimitCount);
    const std::vector<ShopItem>& GetShopList() const { return listShopItem; }

    std::map<GoodsType, GoodsListInfo> dicDatas;
    std::vector<ShopItem> listShopItem;
};
