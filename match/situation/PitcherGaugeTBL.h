#pragma once
#include <vector>

#include "tables/DictionaryTable.h"

// The pitching gauge's target areas of one control value.
struct PitcherGaugeData {
    int control = 0;  // the key
    // Widths of the areas, innermost (Excellent) first, per ten thousand of the gauge: the four
    // graded areas, then any further areas, which grade Max.
    std::vector<int> area;
};

// The gauge areas by control value, from "KQ/PitcherGauge": control, then at least four widths.
// A shorter row or a repeated value is skipped.
class PitcherGaugeTBL
    : public DictionaryTable<PitcherGaugeTBL, PitcherGaugeData, &PitcherGaugeData::control> {
  public:
    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;
    static constexpr int areaCount = 4;

    static PitcherGaugeData ParseRow(TableRow& row);

    // The widths, or null with "[TBL] {0} : data({1}) is not exists!".
    static const std::vector<int>* GetData(int control);
};
