#pragma once
#include <string_view>
#include <utility>

#include "tables/DictionaryTable.h"

template <typename E>
struct EnumNames;

// The rows of the directed states' durations and skip delays.
enum class IngameDirectionInfo {
    DirectionMatchInfoTime = 1,
    DirectionStadiumInfoTime = 2,
    DirectionCasterInfoTime = 3,
    DirectionWeatherInfoTime = 4,
    DirectionPreviousInfoTime = 5,
    DirectionDefenseLineupInfoTime = 6,
    DirectionPitcherAdmissionTime = 7,
    DirectionAttackLineupInfoTime = 8,
    DirectionBatterAdmissionTime = 9,
    DirectionHomerunTime = 10,
    DirectionScoreTime = 11,
    DirectionChangeInningTime = 12,
    DirectionChangePlayerTime = 13,
    DirectionPauseTime = 14,
    DirectionGameEndTime = 15,
    DirectionGameExitTime = 16,
    Max = 17,
};

template <>
struct EnumNames<IngameDirectionInfo> {
    using T = IngameDirectionInfo;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::DirectionMatchInfoTime, "DirectionMatchInfoTime"},
        {T::DirectionStadiumInfoTime, "DirectionStadiumInfoTime"},
        {T::DirectionCasterInfoTime, "DirectionCasterInfoTime"},
        {T::DirectionWeatherInfoTime, "DirectionWeatherInfoTime"},
        {T::DirectionPreviousInfoTime, "DirectionPreviousInfoTime"},
        {T::DirectionDefenseLineupInfoTime, "DirectionDefenseLineupInfoTime"},
        {T::DirectionPitcherAdmissionTime, "DirectionPitcherAdmissionTime"},
        {T::DirectionAttackLineupInfoTime, "DirectionAttackLineupInfoTime"},
        {T::DirectionBatterAdmissionTime, "DirectionBatterAdmissionTime"},
        {T::DirectionHomerunTime, "DirectionHomerunTime"},
        {T::DirectionScoreTime, "DirectionScoreTime"},
        {T::DirectionChangeInningTime, "DirectionChangeInningTime"},
        {T::DirectionChangePlayerTime, "DirectionChangePlayerTime"},
        {T::DirectionPauseTime, "DirectionPauseTime"},
        {T::DirectionGameEndTime, "DirectionGameEndTime"},
        {T::DirectionGameExitTime, "DirectionGameExitTime"},
        {T::Max, "Max"}};
};

// The duration and skip delay of one directed state.
struct IngameDirectionInfoData {
    int TID = 0;                  // an IngameDirectionInfo member, the key
    int playTime = 0;             // seconds
    int skipDelayTime = 0;        // seconds
    bool isPersonalSkip = false;  // not read by the match
};

// The directed states' times by id; a repeated id is skipped. The second cell names the row
// for the data authors and is not read.
class IngameDirectionInfoTBL
    : public DictionaryTable<IngameDirectionInfoTBL, IngameDirectionInfoData, &IngameDirectionInfoData::TID> {
  public:
    static const TableInfo info;

    static IngameDirectionInfoData ParseRow(TableRow& row);
    // The class name alone.
    std::string ToString() const;

    // The row, or null with "[TBL] {0} : IngameDirectionInfo({1}) is not exists!".
    static const IngameDirectionInfoData* GetData(int tid);
    // The row's playTime or skipDelayTime in seconds; 0 after the same line when missing.
    static float GetPlayTime(int infoType);
    static float GetSkipDelayTime(int infoType);
};
