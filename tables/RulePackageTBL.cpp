/*
 * Reads a package and closes up the gaps of its empty slots, so an index into lstItems need not be
 * the row's slot number.
 */
#include "tables/RulePackageTBL.h"

#include "tables/KeyedTableLoading.h"

constexpr TableInfo RulePackageTBL::info{"RulePackageTBL", "KQ", "RulePackage", true};

RulePackageData RulePackageTBL::ParseRow(TableRow& row) {
    RulePackageData data{row.Int(0), row.Text(1), {}};
    for (int slot = 0; slot < slotCount; ++slot) {
        // Three columns per slot follow the first two: slot 0 starts at column 2, slot 4 at 14.
        int col = 2 + slot * 3;
        PackageItemData item{row.Int(col), row.Int(col + 1), row.Int(col + 2)};
        if (item.itemID > 0) data.Add(item);
    }
    return data;
}

const RulePackageData* RulePackageTBL::GetData(int tID) {
    const RulePackageData* data = Inst().dicData.Find(tID);
    if (!data) TableLog::NotExists(Inst(), "RulePackage", tID);
    return data;
}

template class DictionaryTable<RulePackageTBL, RulePackageData, &RulePackageData::tID>;
