#pragma once
#include "match/situation/PitcherControlData.h"
#include "tables/DictionaryTable.h"

// Pitcher control rows by control value, from "KQ/PitcherControl": stats, careless_pitch,
// wild_pitch. A repeated value is skipped.
class PitcherControlTBL
    : public DictionaryTable<PitcherControlTBL, PitcherControlData, &PitcherControlData::stats> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;

    static PitcherControlData ParseRow(TableRow& row);

    // The row of the control rounded to the nearest integer (halves away from zero), or null with
    // "[TBL] {0} : PitcherControl({1}) is not exists!" naming the value as given.
    static const PitcherControlData* GetData(float stat);
};
