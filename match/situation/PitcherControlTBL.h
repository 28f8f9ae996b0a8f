#pragma once
#include "tables/DictionaryTable.h"

// The careless and wild pitch chances of one control value.
struct PitcherControlData {
    int stats = 0;           // the control value, the key
    int careless_pitch = 0;  // chance per ten thousand that a Great to Normal release turns Failed
    int wild_pitch = 0;      // chance per ten thousand of a wild pitch

    // True when a uniform draw from 0 to 9999 is below careless_pitch.
    bool GetCarelssPitchByProb() const;
};

// Pitcher control rows by control value, from "KQ/PitcherControl": stats, careless_pitch,
// wild_pitch. A repeated value is skipped.
class PitcherControlTBL
    : public DictionaryTable<PitcherControlTBL, PitcherControlData, &PitcherControlData::stats> {
  public:
    static constexpr TableInfo info{"PitcherControlTBL", "KQ", "PitcherControl"};
    static constexpr bool matchNeeds = true;

    static PitcherControlData ParseRow(TableRow& row);

    // The row of the control rounded to the nearest integer (halves away from zero), or null with
    // "[TBL] {0} : PitcherControl({1}) is not exists!" naming the value as given.
    static const PitcherControlData* GetData(float stat);
};
