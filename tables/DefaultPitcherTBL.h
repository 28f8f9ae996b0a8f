/*
 * Names the six wild-pitch rows and declares their table, which inherits its loading and lookups.
 * It declares no range, so ParseRow reads the cells without bounds.
 */
#pragma once
#include <string_view>
#include <utility>

#include "tables/DefenderListTable.h"

// Declared only, for the specialisation below.
template <typename E>
struct EnumNames;

// Rows of the wild-pitch ranges: the ball's vertical and left-right angles (degrees) and power.
enum class DefaultPitcherData {
    // In both Max and Min pairs the upper limit comes first, at 0 and 4.
    PitchingPastballHAngle_Max = 0,
    PitchingPastballHAngle_Min = 1,
    PitchingPastballLAngle = 2,
    PitchingPastballRAngle = 3,
    PitchingPastballPower_Max = 4,
    PitchingPastballPower_Min = 5,
    // Also the row count the load requires, by the base's default N.
    Max = 6,
};

template <>
struct EnumNames<DefaultPitcherData> {
    // Seven pairs: the six rows and Max.
    static constexpr std::pair<DefaultPitcherData, std::string_view> entries[] = {
        {DefaultPitcherData::PitchingPastballHAngle_Max, "PitchingPastballHAngle_Max"},
        {DefaultPitcherData::PitchingPastballHAngle_Min, "PitchingPastballHAngle_Min"},
        {DefaultPitcherData::PitchingPastballLAngle, "PitchingPastballLAngle"},
        {DefaultPitcherData::PitchingPastballRAngle, "PitchingPastballRAngle"},
        {DefaultPitcherData::PitchingPastballPower_Max, "PitchingPastballPower_Max"},
        {DefaultPitcherData::PitchingPastballPower_Min, "PitchingPastballPower_Min"},
        {DefaultPitcherData::Max, "Max"}};
};

// The wild-pitch ranges: exactly 6 rows, one value each.
class DefaultPitcherTBL : public DefenderListTable<DefaultPitcherTBL, DefaultPitcherData> {
  public:
    static const TableInfo info;
};
