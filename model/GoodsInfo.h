#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/ExpireTimer.h"
#include "model/ItemUnit.h"

template <typename E>
struct EnumNames;
enum class MoneyType;

// The shop's lists: the ordinary goods (None), the recommended ones and the promotions.
enum class GoodsType { None = 0, Recommend = 1, Promotion = 2, Max = 3 };

template <>
struct EnumNames<GoodsType> {
    static constexpr std::pair<GoodsType, std::string_view> entries[] = {{GoodsType::None, "None"},
                                                                         {GoodsType::Recommend, "Recommend"},
                                                                         {GoodsType::Promotion, "Promotion"},
                                                                         {GoodsType::Max, "Max"}};
};

// One goods of the shop as the server lists it: its price, what one purchase gives (an item and
// a count, or for a promotion up to three sub items) and, for recommended and promotion goods,
// its purchase limit and the end of its sale.
class GoodsInfo {
  public:
    int uID = 0;  // unique within its goods type; a promotion's key in the promotion table
    int goodsType = 0;
    int costType = 0;
    std::int64_t costValue = 0;
    std::int64_t discountValue = 0;
    int persent = 0;
    int orderNo = 0;
    int itemCount = 0;
    const ItemData* itemData = nullptr;  // none for promotions and unknown ids
    int buyCount = 0;
    int buyLimitCount = 0;  // 0 or less: no limit
    ExpireTimer expireTimer;
    std::vector<ItemUnit> subItems;

    GoodsType eGoodsType() const { return static_cast<GoodsType>(goodsType); }
    void eGoodsType(GoodsType type) { goodsType = static_cast<int>(type); }
    MoneyType eCostType() const { return static_cast<MoneyType>(costType); }
    void eCostType(MoneyType type) { costType = static_cast<int>(type); }
    bool isCostFree() const { return costValue <= 0; }
    float discountRate() const { return static_cast<float>(persent) * 0.01f; }
    int itemID() const { return itemData ? itemData->TID : 0; }
    // 0 or less clears the item; an id the item table lacks leaves none (the table logs it).
    void itemID(int id);
    bool isBuyLimitGoods() const { return buyLimitCount > 0; }
    bool isSoldOut() const { return buyLimitCount > 0 && buyCount >= buyLimitCount; }

    // A sub item of both above 0; the first entry of an item id wins.
    void Add(int itemID, int itemCount);
    void Add(const ItemUnit& unit);
    const ItemUnit* Find(int itemID) const;
    // The price with thousands separators.
    std::string getPrice() const;
};
