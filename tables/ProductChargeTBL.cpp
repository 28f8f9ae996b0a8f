/*
 * Builds a store product from six columns; the braces fill ProductChargeData in declaration order,
 * so fields and columns must stay aligned.
 */
#include "tables/ProductChargeTBL.h"

#include "tables/KeyedTableLoading.h"

constexpr TableInfo ProductChargeTBL::info{"ProductChargeTBL", "KQ", "ProductCharge"};

ProductChargeData ProductChargeTBL::ParseRow(TableRow& row) {
    return {row.Int(0), row.Enum<ProductChargeData::ItemType>(1), row.Text(2), row.Text(3), row.Text(4),
            row.Int(5)};
}

template class DictionaryTable<ProductChargeTBL, ProductChargeData, &ProductChargeData::tID>;
