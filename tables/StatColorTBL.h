#pragma once
#include <string>

#include "tables/ListTable.h"

// One range of stat values with its colour and its icon in the match controls.
struct StatColorData {
    int min = 0;
    int max = 0;
    float r = 0.0f;  // 0 to 1, read as 0 to 255
    float g = 0.0f;
    float b = 0.0f;
    int stepNo = 0;
    std::string inGameIconName;
};

// The stat colour ranges, in file order.
class StatColorTBL : public ListTable<StatColorTBL, StatColorData> {
  public:
    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    static StatColorData ParseRow(TableRow& row);

    // The first range holding the value (both ends inclusive), or null.
    static const StatColorData* GetData(int value) {
        return FindFirst([value](const StatColorData& d) { return d.min <= value && value <= d.max; });
    }
};
