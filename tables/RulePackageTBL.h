#pragma once
#include "tables/DictionaryTable.h"
#include "tables/RulePackageData.h"

// The reward packages by id: five slots of item id, count and odds denominator per row; a slot
// whose item id is 0 or less is empty and not kept. Reports success without its file.
class RulePackageTBL : public DictionaryTable<RulePackageTBL, RulePackageData, &RulePackageData::tID> {
  public:
    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;
    static constexpr int slotCount = 5;

    static RulePackageData ParseRow(TableRow& row);

    // The package, or null with "[TBL] {0} : RulePackage({1}) is not exists!".
    static const RulePackageData* GetData(int tID);
};
