/*
 * Names the rows of the runners' base values and declares the table that holds them. Loading and
 * lookup come from DefenderListTable: each row gives one float, and the enumerator's number is its
 * index. Two things differ from that base's defaults: the row count is passed explicitly, and a
 * failed lookup is logged with the word "type". No range is declared, so cells are read without
 * bounds.
 */
#pragma once
#include <string_view>
#include <utility>

#include "tables/DefenderListTable.h"

// Declared only, so that the header can specialise it without its general definition.
template <typename E>
struct EnumNames;

// Rows of the runners' base values; speeds m/s, times s, distances m, chances percent.
enum class DefaultRunnerConstType {
    // The number is the row index, so the fourth row of the file is read as BaseStartDelay_Normal
    // = 3. The upper limit comes before the lower one here, as it does at 13 and 14 and at 19 and
    // 20.
    BaseSpeedMPS_MAX = 0,
    BaseSpeedMPS_MIN = 1,
    BaseStartDelay_Spurt = 2,
    BaseStartDelay_Normal = 3,
    BaseStartDelay_GiveUp = 4,
    BaseAdvCheckTime = 5,
    BaseReturnCheckTime = 6,
    BaseAdvCheckTimeGroundBall = 7,
    BaseAdvCheckDistanceFlyBall = 8,
    BaseLeadOffDistance = 9,
    ReturnInputLength = 10,
    Advance_Input_Length = 11,
    Steel_Success_Protage = 12,
    BaseRun_SlidingJudge_MAX = 13,
    BaseRun_SlidingJudge_MIN = 14,
    Steal_Judgement_Delay = 15,
    Steal_Return_Delay = 16,
    Steal_ReverseReturn_Protage = 17,
    Steal_ReverseReturn_Delay = 18,
    StealBase_SlidingJudge_MAX = 19,
    StealBase_SlidingJudge_MIN = 20,
    Steal_Acceleration_Length = 21,
    Steal_DelayTime = 22,
    // Plays the part that Max has in the other lists: rows 0 to 22 make 23. A new row goes before
    // it and raises it by one.
    total = 23,
};

template <>
struct EnumNames<DefaultRunnerConstType> {
    // Holds 24 pairs, one for each enumerator, total included; a new row needs its pair here as
    // well.
    static constexpr std::pair<DefaultRunnerConstType, std::string_view> entries[] = {
        {DefaultRunnerConstType::BaseSpeedMPS_MAX, "BaseSpeedMPS_MAX"},
        {DefaultRunnerConstType::BaseSpeedMPS_MIN, "BaseSpeedMPS_MIN"},
        {DefaultRunnerConstType::BaseStartDelay_Spurt, "BaseStartDelay_Spurt"},
        {DefaultRunnerConstType::BaseStartDelay_Normal, "BaseStartDelay_Normal"},
        {DefaultRunnerConstType::BaseStartDelay_GiveUp, "BaseStartDelay_GiveUp"},
        {DefaultRunnerConstType::BaseAdvCheckTime, "BaseAdvCheckTime"},
        {DefaultRunnerConstType::BaseReturnCheckTime, "BaseReturnCheckTime"},
        {DefaultRunnerConstType::BaseAdvCheckTimeGroundBall, "BaseAdvCheckTimeGroundBall"},
        {DefaultRunnerConstType::BaseAdvCheckDistanceFlyBall, "BaseAdvCheckDistanceFlyBall"},
        {DefaultRunnerConstType::BaseLeadOffDistance, "BaseLeadOffDistance"},
        {DefaultRunnerConstType::ReturnInputLength, "ReturnInputLength"},
        {DefaultRunnerConstType::Advance_Input_Length, "Advance_Input_Length"},
        {DefaultRunnerConstType::Steel_Success_Protage, "Steel_Success_Protage"},
        {DefaultRunnerConstType::BaseRun_SlidingJudge_MAX, "BaseRun_SlidingJudge_MAX"},
        {DefaultRunnerConstType::BaseRun_SlidingJudge_MIN, "BaseRun_SlidingJudge_MIN"},
        {DefaultRunnerConstType::Steal_Judgement_Delay, "Steal_Judgement_Delay"},
        {DefaultRunnerConstType::Steal_Return_Delay, "Steal_Return_Delay"},
        {DefaultRunnerConstType::Steal_ReverseReturn_Protage, "Steal_ReverseReturn_Protage"},
        {DefaultRunnerConstType::Steal_ReverseReturn_Delay, "Steal_ReverseReturn_Delay"},
        {DefaultRunnerConstType::StealBase_SlidingJudge_MAX, "StealBase_SlidingJudge_MAX"},
        {DefaultRunnerConstType::StealBase_SlidingJudge_MIN, "StealBase_SlidingJudge_MIN"},
        {DefaultRunnerConstType::Steal_Acceleration_Length, "Steal_Acceleration_Length"},
        {DefaultRunnerConstType::Steal_DelayTime, "Steal_DelayTime"},
        {DefaultRunnerConstType::total, "total"}};
};

// The runners' base values: exactly 23 rows, one value each.
class DefaultRunnerConstTBL
    : public DefenderListTable<DefaultRunnerConstTBL, DefaultRunnerConstType, float,
                               static_cast<std::size_t>(DefaultRunnerConstType::total)> {
  public:
    // Supplies the category and file that Initialize loads, and the name it logs on a wrong row
    // count.
    static const TableInfo info;
    // Hides the base's "rule"; LogFindFailed reads the word through Derived, so this one is used.
    static constexpr std::string_view lookupWord = "type";
};
