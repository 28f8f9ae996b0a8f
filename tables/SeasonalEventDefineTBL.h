#pragma once
#include <string>

#include "tables/DictionaryTable.h"

// What a seasonal event's two actions cost, one row per event (by event table id).
struct SeasonalEventDefineData {
    int tID = 0;
    int normalItemID = 0;  // an inventory item, normalCost of it per normal action
    int normalCost = 0;
    int specialItemID = 0;  // a money item, specialCost of it per special action
    int specialCost = 0;
    std::string bgName;    // background under "Texture/SeasonalEvent"
    std::string costName;  // kept with the row; nothing reads it
};

class SeasonalEventDefineTBL
    : public DictionaryTable<SeasonalEventDefineTBL, SeasonalEventDefineData, &SeasonalEventDefineData::tID> {
  public:
    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    static SeasonalEventDefineData ParseRow(TableRow& row);
};
