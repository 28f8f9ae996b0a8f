#pragma once
#include "match/situation/PitchRelease.h"
#include "tables/DictionaryTable.h"

// How a pitching gauge grade scales the pitch.
struct PitcherReleaseData {
    int type = 0;       // the key: PitchRelease + 1, 1 Excellent to 5 Failed
    int control = 0;    // multiplier on the pitch's control, per ten thousand
    int ballpower = 0;  // multiplier on the pitch's ball power, per ten thousand
    int ballspeed = 0;  // multiplier on the pitch's speed, per ten thousand
};

// The release rows by grade, from "KQ/PitcherRelease": type, control, ballpower, ballspeed.
// A repeated type is skipped.
class PitcherReleaseTBL
    : public DictionaryTable<PitcherReleaseTBL, PitcherReleaseData, &PitcherReleaseData::type> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;

    static PitcherReleaseData ParseRow(TableRow& row);

    // Row grade + 1 for Excellent to Failed, row 5 (Failed) for any other grade; a missing row
    // gives null with "[TBL] {0} : PitcherRelease({1}) is not exists!" naming the row.
    static const PitcherReleaseData* GetData(PitchRelease type);
};
