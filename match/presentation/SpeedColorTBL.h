#pragma once
#include "tables/DictionaryTable.h"

// The colour of one band of pitch speeds.
struct SpeedColorData {
    int TID = 0;
    int minVelocity = 0;  // km/h
    int maxVelocity = 0;  // km/h
    int colorTID = 0;     // a colour id
};

// Speed bands by id, from "KQ/SpeedColor": TID, minVelocity, maxVelocity, colorTID. Loaded with the
// match's tables; no screen reads it yet.
class SpeedColorTBL : public DictionaryTable<SpeedColorTBL, SpeedColorData, &SpeedColorData::TID> {
  public:
    static const TableInfo info;

    static SpeedColorData ParseRow(TableRow& row);
};
