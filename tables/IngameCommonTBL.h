#pragma once
#include <string_view>
#include <utility>

#include "tables/DefenderListTable.h"

template <typename E>
struct EnumNames;

// The rows of the shared in-match numbers.
enum class IngameCommonData {
    VsUser_ActionLimitTime = 0,
    Longhit_Checker = 1,
    PlayTimeOver = 2,
    Batter_Gauge_CenterPosition = 3,
    Pitcher_Gauge_CenterPosition = 4,
    Pitch_Ready_Gauge_Fulltime = 5,
    PitchMoveStep1 = 6,
    PitchMoveStep2 = 7,
    Pitcher_Lead_VelocityColor = 8,
    Max = 9,
};

template <>
struct EnumNames<IngameCommonData> {
    using T = IngameCommonData;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::VsUser_ActionLimitTime, "VsUser_ActionLimitTime"},
        {T::Longhit_Checker, "Longhit_Checker"},
        {T::PlayTimeOver, "PlayTimeOver"},
        {T::Batter_Gauge_CenterPosition, "Batter_Gauge_CenterPosition"},
        {T::Pitcher_Gauge_CenterPosition, "Pitcher_Gauge_CenterPosition"},
        {T::Pitch_Ready_Gauge_Fulltime, "Pitch_Ready_Gauge_Fulltime"},
        {T::PitchMoveStep1, "PitchMoveStep1"},
        {T::PitchMoveStep2, "PitchMoveStep2"},
        {T::Pitcher_Lead_VelocityColor, "Pitcher_Lead_VelocityColor"},
        {T::Max, "Max"}};
};

// The shared in-match numbers, one integer per row (its first cell): exactly 9 rows, or the
// load fails and the list is emptied.
class IngameCommonTBL : public DefenderListTable<IngameCommonTBL, IngameCommonData, int> {
  public:
    static const TableInfo info;
};
