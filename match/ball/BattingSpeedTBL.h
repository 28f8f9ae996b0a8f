#pragma once
#include <array>

#include "tables/ListTable.h"

// One launch-force range and its chance.
struct BattingSpeedRange {
    float battingspeed_min = 0.0f;
    float battingspeed_max = 0.0f;
    int probability = 0;  // per ten thousand
};

// The launch forces of a range of power differences (pitcher's ball power minus batter's power).
struct BattingSpeedData {
    int min = 0;
    int max = 0;
    std::array<BattingSpeedRange, 3> range_data{};

    // A launch force: a draw from 0 to 9999 picks the first range whose running sum of chances
    // exceeds it, and the force is uniform in [battingspeed_min, battingspeed_max + 1]; 100 when
    // the chances add up to the draw or less.
    float GetBattingSpeed() const;
    // The same for a given draw and a given uniform value in [0, 1].
    float GetBattingSpeed(int draw, float uniform) const;
};

// The power-difference rows, in file order; ranges may overlap and the first row wins.
class BattingSpeedTBL : public ListTable<BattingSpeedTBL, BattingSpeedData> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
    static constexpr int rangeCount = 3;
    static constexpr float kNoRangeSpeed = 100.0f;

    static BattingSpeedData ParseRow(TableRow& row);

    // The first row holding the difference rounded to the nearest integer s, or null with
    // "[TBL] {0} : BattingSpeed({1}) is not exists!" naming s.
    static const BattingSpeedData* GetData(float stat);
};
