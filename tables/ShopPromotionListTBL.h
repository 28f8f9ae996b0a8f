#pragma once
#include <string>

#include "tables/DictionaryTable.h"

// One promotion of the shop: the card template it is shown with (of the content pack
// "ShopPromotion") and its title and text.
struct ShopPromotionListData {
    int tID = 0;  // the promotion goods' id
    std::string memo;
    std::string templateName;
    int nameID = 0;
    int descID = 0;
};

// The shop's promotions by id, "TBL/KQ/ShopPromotionList".
class ShopPromotionListTBL
    : public DictionaryTable<ShopPromotionListTBL, ShopPromotionListData, &ShopPromotionListData::tID> {
  public:
    static const TableInfo info;

    static ShopPromotionListData ParseRow(TableRow& row);
};
