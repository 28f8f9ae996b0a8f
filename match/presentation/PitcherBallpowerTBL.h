#pragma once
#include "tables/DictionaryTable.h"

// The range a pitch's ball power is drawn from, for one ball-power value.
struct PitcherBallpowerData {
    int stat = 0;  // the ball-power value, the key
    int ballpower_min = 0;
    int ballpower_max = 0;
};

// Ball-power bands by ball-power value, from "KQ/PitcherBallpower": stat, ballpower_min,
// ballpower_max. A repeated value is skipped.
class PitcherBallpowerTBL
    : public DictionaryTable<PitcherBallpowerTBL, PitcherBallpowerData, &PitcherBallpowerData::stat> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;

    static PitcherBallpowerData ParseRow(TableRow& row);

    // The row of the value rounded to the nearest integer (halves away from zero), or null with
    // "[TBL] {0} : PitcherBallpower({1}) is not exists!" naming the value as given.
    static const PitcherBallpowerData* GetData(float stat);
};
