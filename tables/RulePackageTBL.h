#pragma once
#include "tables/DictionaryTable.h"
#include "tables/RulePackageData.h"

// The reward packages by id: five slots of item id, count and odds denominator per row; a slot
// whose item id is 0 or less is empty and not kept. Reports success without its file.
class RulePackageTBL : public DictionaryTable<RulePackageTBL, RulePackageData, &RulePackageData::tID> {
  public:
    static constexpr TableInfo info{"RulePackageTBL", "KQ", "RulePackage", true};
    static constexpr int slotCount = 5;

    static RulePackageData ParseRow(TableRow& row) {
        RulePackageData data{row.Int(0), row.Text(1), {}};
        for (int slot = 0; slot < slotCount; ++slot) {
            int col = 2 + slot * 3;
            PackageItemData item{row.Int(col), row.Int(col + 1), row.Int(col + 2)};
            if (item.itemID > 0) data.Add(item);
        }
        return data;
    }

    // The package, or null with "[TBL] {0} : RulePackage({1}) is not exists!".
    static const RulePackageData* GetData(int tID) {
        const RulePackageData* data = Inst().dicData.Find(tID);
        if (!data) TableLog::NotExists(Inst(), "RulePackage", tID);
        return data;
    }
};
