/*
 * Reads the shop's promotions, one record per row, into a dictionary keyed by tID.
 */
#include "tables/ShopPromotionListTBL.h"

#include "tables/KeyedTableLoading.h"

constexpr TableInfo ShopPromotionListTBL::info{"ShopPromotionList", "KQ", "ShopPromotionList"};

ShopPromotionListData ShopPromotionListTBL::ParseRow(TableRow& row) {
    // Columns 0 to 4; designated initializers must keep the order in which the fields are
    // declared.
    return {.tID = row.Int(0),
            .memo = row.Text(1),
            .templateName = row.Text(2),
            .nameID = row.Int(3),
            .descID = row.Int(4)};
}

template class DictionaryTable<ShopPromotionListTBL, ShopPromotionListData, &ShopPromotionListData::tID>;
