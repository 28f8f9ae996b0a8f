#pragma once
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/GameLevel.h"
#include "tables/TableBase.h"

template <typename E>
struct EnumNames;

// Rows of the computer's pitch-release and swing odds (percentages).
enum class AIPlayType {
    PITCHING_RELEASE_FAILED = 0,
    PITCHING_RELEASE_NORMAL = 1,
    PITCHING_RELEASE_NICE = 2,
    PITCHING_RELEASE_GREAT = 3,
    PITCHING_RELEASE_EXCELLENT = 4,
    SWING_GUESSPITCH_SUCCESS = 5,
    SWING_GUESSPITCH_FAILED_NEAR = 6,
    SWING_GUESSPITCH_FAILED_FAR = 7,
    SWING_TIMING_FAILED_FAST = 8,
    SWING_TIMING_NORMAL_FAST = 9,
    SWING_TIMING_NICE_FAST = 10,
    SWING_TIMING_GREAT_FAST = 11,
    SWING_TIMING_EXCELLENT = 12,
    SWING_TIMING_GREAT_LATE = 13,
    SWING_TIMING_NICE_LATE = 14,
    SWING_TIMING_NORMAL_LATE = 15,
    SWING_TIMING_FAILED_LATE = 16,
    Max = 17,
};

template <>
struct EnumNames<AIPlayType> {
    static constexpr std::pair<AIPlayType, std::string_view> entries[] = {
        {AIPlayType::PITCHING_RELEASE_FAILED, "PITCHING_RELEASE_FAILED"},
        {AIPlayType::PITCHING_RELEASE_NORMAL, "PITCHING_RELEASE_NORMAL"},
        {AIPlayType::PITCHING_RELEASE_NICE, "PITCHING_RELEASE_NICE"},
        {AIPlayType::PITCHING_RELEASE_GREAT, "PITCHING_RELEASE_GREAT"},
        {AIPlayType::PITCHING_RELEASE_EXCELLENT, "PITCHING_RELEASE_EXCELLENT"},
        {AIPlayType::SWING_GUESSPITCH_SUCCESS, "SWING_GUESSPITCH_SUCCESS"},
        {AIPlayType::SWING_GUESSPITCH_FAILED_NEAR, "SWING_GUESSPITCH_FAILED_NEAR"},
        {AIPlayType::SWING_GUESSPITCH_FAILED_FAR, "SWING_GUESSPITCH_FAILED_FAR"},
        {AIPlayType::SWING_TIMING_FAILED_FAST, "SWING_TIMING_FAILED_FAST"},
        {AIPlayType::SWING_TIMING_NORMAL_FAST, "SWING_TIMING_NORMAL_FAST"},
        {AIPlayType::SWING_TIMING_NICE_FAST, "SWING_TIMING_NICE_FAST"},
        {AIPlayType::SWING_TIMING_GREAT_FAST, "SWING_TIMING_GREAT_FAST"},
        {AIPlayType::SWING_TIMING_EXCELLENT, "SWING_TIMING_EXCELLENT"},
        {AIPlayType::SWING_TIMING_GREAT_LATE, "SWING_TIMING_GREAT_LATE"},
        {AIPlayType::SWING_TIMING_NICE_LATE, "SWING_TIMING_NICE_LATE"},
        {AIPlayType::SWING_TIMING_NORMAL_LATE, "SWING_TIMING_NORMAL_LATE"},
        {AIPlayType::SWING_TIMING_FAILED_LATE, "SWING_TIMING_FAILED_LATE"},
        {AIPlayType::Max, "Max"}};
};

// The computer's odds per game level: row r is AIPlayType r, cells 0 to 4 its integer values for
// the five levels. One static level (Normal at start) selects the column every lookup reads.
class AIPlayTBL : public TableBase<AIPlayTBL> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
    static constexpr int kLevels = static_cast<int>(GameLevel::Max);
    using Row = std::array<float, kLevels>;

    std::array<std::vector<float>, kLevels> lists;

    // One percentage per level.
    static Row ParseRow(TableRow& row);
    // As every table's, and one row per AIPlayType.
    bool Usable(const TableReader& reader) const;
    void AddData(TableRow&, Row&& values);
    void Destroy();
    int count() const { return static_cast<int>(lists[0].size()); }

    // The row's value at the current level; past the end logs
    // "[TBL] {0} : {2} rule({1}) find failed!" and gives 0.
    static float GetData(int type);
    static float GetData(AIPlayType type) { return GetData(static_cast<int>(type)); }
    static void SetGameLevel(int lv);
    static GameLevel gameLevel();

  private:
    static GameLevel& level();
};
