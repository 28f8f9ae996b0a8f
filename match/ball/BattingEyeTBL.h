#pragma once
#include "tables/DictionaryTable.h"

// Chances of fouling a pitch off by batting eye, per ten thousand.
struct BattingEyeData {
    int stat = 0;                  // batting-eye value, the key
    int cut_probability_near = 0;  // scales the near-guess miss threshold into the foul chance of a strike
    int cut_probability_far = 0;   // the same for a far guess
    int ball_cut_probability_same = 0;  // foul chance of a ball after a right guess
    int ball_cut_probability_near = 0;  // after a near guess
    int ball_cut_probability_far = 0;   // after a far guess
};

// The batting-eye rows by value; a repeated value is skipped.
class BattingEyeTBL : public DictionaryTable<BattingEyeTBL, BattingEyeData, &BattingEyeData::stat> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;

    static BattingEyeData ParseRow(TableRow& row);

    // The row of the value rounded like BattingContactTBL, or null with
    // "[TBL] {0} : BattingEye({1}) is not exists!".
    static const BattingEyeData* GetData(float stat);
};
