#pragma once
#include "match/situation/BattingTypes.h"
#include "tables/ListTable.h"

// How a batting gauge grade scales contact and power, and the horizontal angles it gives.
struct BattingReleaseData {
    GuessPitchType guessPitchType = GuessPitchType::Success;
    int type = 0;                  // gauge grade, BattingRelease + 1 (Excellent to Normal)
    int contact = 0;               // multiplier on the batter's contact, per ten thousand
    int power = 0;                 // multiplier on the batter's power, per ten thousand
    float base_angle_pull = 0.0f;  // horizontal launch angle of a pulled ball, degrees
    float base_angle_push = 0.0f;  // the same for a pushed ball
};

// The grade and guess pairs, in file order.
class BattingReleaseTBL : public ListTable<BattingReleaseTBL, BattingReleaseData> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;

    static BattingReleaseData ParseRow(TableRow& row);

    // The first row of the grade and guess. A grade outside Excellent to Normal has no row and gives
    // null silently; a missing row logs "[TBL] {0} : BattingRelease({1}) is not exists!" with the
    // 1-based grade.
    static const BattingReleaseData* GetData(BattingRelease release, GuessPitchType guessType);
};
