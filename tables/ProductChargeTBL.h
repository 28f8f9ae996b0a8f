#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "tables/DictionaryTable.h"

template <typename E>
struct EnumNames;

// One store product.
struct ProductChargeData {
    enum class ItemType { ShopItem = 1, EventUnLock = 2 };

    int tID = 0;  // the id the game and the server use
    ItemType typeID = ItemType::ShopItem;
    std::string aosKey;    // the Android store's key
    std::string iosKey;    // the Apple store's key
    std::string currency;  // currency code of the price
    int productPrice = 0;

    const std::string& getProductKey() const { return aosKey; }
};

template <>
struct EnumNames<ProductChargeData::ItemType> {
    static constexpr std::pair<ProductChargeData::ItemType, std::string_view> entries[] = {
        {ProductChargeData::ItemType::ShopItem, "ShopItem"},
        {ProductChargeData::ItemType::EventUnLock, "EventUnLock"}};
};

// The store products by id.
class ProductChargeTBL
    : public DictionaryTable<ProductChargeTBL, ProductChargeData, &ProductChargeData::tID> {
  public:
    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    static ProductChargeData ParseRow(TableRow& row);
};
