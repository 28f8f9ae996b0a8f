#pragma once
#include <string_view>
#include <utility>

#include "tables/EnumArrayTable.h"

template <typename E>
struct EnumNames;

namespace LeagueConfigTBLRows {

// The league constants, by row.
enum class LeagueConfigType {
    DefPoint = 0,
    DefPointReset = 1,  // season-end reset level: points above it show as this plus half the excess
    DefMatchRecordCount = 2,
    DefMatchPoint = 3,
    WinMinPoint = 4,
    LoseMinPoint = 5,
    BatterChangeLimitCount = 6,  // batter substitutions allowed in a match
    TutorialRewardGroup = 7,
    LeagueConfig_Max = 8,
};

}  // namespace LeagueConfigTBLRows

template <>
struct EnumNames<LeagueConfigTBLRows::LeagueConfigType> {
    using E = LeagueConfigTBLRows::LeagueConfigType;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::DefPoint, "DefPoint"},
        {E::DefPointReset, "DefPointReset"},
        {E::DefMatchRecordCount, "DefMatchRecordCount"},
        {E::DefMatchPoint, "DefMatchPoint"},
        {E::WinMinPoint, "WinMinPoint"},
        {E::LoseMinPoint, "LoseMinPoint"},
        {E::BatterChangeLimitCount, "BatterChangeLimitCount"},
        {E::TutorialRewardGroup, "TutorialRewardGroup"},
        {E::LeagueConfig_Max, "LeagueConfig_Max"},
    };
};

// The league constants: row i gives member i from its first cell; rows past the eighth are not
// read. Misses log "[TBL] {0} : rule({1}) find failed!" and give 0.
class LeagueConfigTBL
    : public EnumArrayTable<LeagueConfigTBL, LeagueConfigTBLRows::LeagueConfigType, int, ArrayFill::ByRow,
                            static_cast<std::size_t>(
                                LeagueConfigTBLRows::LeagueConfigType::LeagueConfig_Max)> {
  public:
    using LeagueConfigType = LeagueConfigTBLRows::LeagueConfigType;

    static const TableInfo info;
    static constexpr std::string_view lookupWord = "rule";

    void ReadRows(TableReader& reader);

    // The points a season's end carries into the next: above the reset level, the level plus half
    // the excess (rounded toward zero); else the points unchanged.
    static int SeasonEndPoint(int point, int resetLevel) {
        return point > resetLevel ? resetLevel + (point - resetLevel) / 2 : point;
    }
};
