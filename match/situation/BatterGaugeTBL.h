#pragma once
#include <array>

#include "tables/DictionaryTable.h"

// The batting gauge's four target areas of one contact value.
struct BatterGaugeData {
    int contact = 0;  // the key
    // Widths of the areas, innermost (Excellent) first, per ten thousand of the gauge.
    std::array<int, 4> area{};
};

// The gauge areas by contact value. A row holds exactly five cells; a repeated value is skipped.
class BatterGaugeTBL : public DictionaryTable<BatterGaugeTBL, BatterGaugeData, &BatterGaugeData::contact> {
  public:
    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;
    static constexpr int areaCount = 4;

    static BatterGaugeData ParseRow(TableRow& row);

    // The four widths, or null with "[TBL] {0} : data({1}) is not exists!".
    static const std::array<int, 4>* GetData(int contact);
};
