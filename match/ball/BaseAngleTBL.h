#pragma once
#include <array>

#include "match/situation/BattingTypes.h"
#include "tables/ListTable.h"

// The launch angles given by a pair of guessed and actual pitch areas.
struct BaseAngleData {
    int guess_location = 0;  // the guessed area, PitchDirectionType + 1
    int pitch_location = 0;  // the pitch's area, PitchDirectionType + 1
    GuessPitchType guesspitch_type = GuessPitchType::Success;
    float base_angle = 0.0f;  // horizontal launch angle added for the pair, degrees
    float edit_angle = 0.0f;  // a second horizontal angle added with it, degrees
    // Chance per ten thousand of each vertical angle range of BattingContactData.
    std::array<int, 3> low_high_range_probability{};
};

// The area pairs, in file order.
class BaseAngleTBL : public ListTable<BaseAngleTBL, BaseAngleData> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
    static constexpr int rangeCount = 3;

    static BaseAngleData ParseRow(TableRow& row);

    // The first row of the two areas, or null with "[TBL] {0} : BaseAngle({1}, {2}) is not exists!".
    static const BaseAngleData* GetData(PitchDirectionType guess, PitchDirectionType pitch);
};
