#include "tables/ShopPromotionListTBL.h"

#include "tables/KeyedTableLoading.h"

ShopPromotionListData ShopPromotionListTBL::ParseRow(TableRow& row) {
    return {.tID = row.Int(0),
            .memo = row.Text(1),
            .templateName = row.Text(2),
            .nameID = row.Int(3),
            .descID = row.Int(4)};
}

template class TableBase<ShopPromotionListTBL>;
template class DictionaryTable<ShopPromotionListTBL, ShopPromotionListData, &ShopPromotionListData::tID>;
