/*
 * Gives the batted-ball catch tables their common row type, parser and access to the rows. A row
 * holds a motion result and its conditions, kept as two parallel vectors: the kind at one position
 * belongs to the parameter at the same position. The data files write the kinds by name, and
 * EnumNames holds the text of each member. Each concrete table passes itself as Derived, so
 * GetData returns that table's own list.
 */
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/ListTable.h"

// Only declared here. Other headers repeat this declaration, which the language allows, so each
// can specialize it for its own enumerations without a shared include.
template <typename E>
struct EnumNames;

// What a batted-ball catch rule tests.
enum class HIT_CATCH_CONDITION_TYPE {
    None = 0,
    Front = 1,
    Back = 2,
    ForeHand = 3,
    BackHand = 4,
    InFielder = 5,
    BallSpeedMin = 6,
    BallSpeedMax = 7,
    Attribute = 8,
    MinCatchTime = 9,
    MaxCatchTime = 10,
    DefenseStatMin = 11,
    DefenseStatMax = 12,
    SpeedRateMin = 13,
    SpeedRateMax = 14,
    IsFly = 15,
    IsPitcher = 16,
    IsCatcher = 17,
    LineDriveForeHand = 18,
    LineDriveCenter = 19,
    LineDriveBackHand = 20,
    BallHeightMin = 21,
    BallHeightMax = 22,
    IsEndMotionSituation = 23,
    IsEndMotionSituationOrInfielder = 24,
    MinRemainTime = 25,
    MaxRemainTime = 26,
    Random = 27,
    MinAngle = 28,
    MaxAngle = 29,
    IsLeftHand = 30,
    DistMin = 31,
    DistMax = 32,
    IsOneBoundStopCatch = 33,
    // One past the last condition, so a new condition goes before it and Max moves up.
    Max = 34,
};

template <>
struct EnumNames<HIT_CATCH_CONDITION_TYPE> {
    // One entry per member, None and Max included, so 35 in all. The text is what a data cell
    // spells out: changing a string breaks the files that use it, and a new member needs an entry
    // of its own.
    static constexpr std::pair<HIT_CATCH_CONDITION_TYPE, std::string_view> entries[] = {
        {HIT_CATCH_CONDITION_TYPE::None, "None"},
        {HIT_CATCH_CONDITION_TYPE::Front, "Front"},
        {HIT_CATCH_CONDITION_TYPE::Back, "Back"},
        {HIT_CATCH_CONDITION_TYPE::ForeHand, "ForeHand"},
        {HIT_CATCH_CONDITION_TYPE::BackHand, "BackHand"},
        {HIT_CATCH_CONDITION_TYPE::InFielder, "InFielder"},
        {HIT_CATCH_CONDITION_TYPE::BallSpeedMin, "BallSpeedMin"},
        {HIT_CATCH_CONDITION_TYPE::BallSpeedMax, "BallSpeedMax"},
        {HIT_CATCH_CONDITION_TYPE::Attribute, "Attribute"},
        {HIT_CATCH_CONDITION_TYPE::MinCatchTime, "MinCatchTime"},
        {HIT_CATCH_CONDITION_TYPE::MaxCatchTime, "MaxCatchTime"},
        {HIT_CATCH_CONDITION_TYPE::DefenseStatMin, "DefenseStatMin"},
        {HIT_CATCH_CONDITION_TYPE::DefenseStatMax, "DefenseStatMax"},
        {HIT_CATCH_CONDITION_TYPE::SpeedRateMin, "SpeedRateMin"},
        {HIT_CATCH_CONDITION_TYPE::SpeedRateMax, "SpeedRateMax"},
        {HIT_CATCH_CONDITION_TYPE::IsFly, "IsFly"},
        {HIT_CATCH_CONDITION_TYPE::IsPitcher, "IsPitcher"},
        {HIT_CATCH_CONDITION_TYPE::IsCatcher, "IsCatcher"},
        {HIT_CATCH_CONDITION_TYPE::LineDriveForeHand, "LineDriveForeHand"},
        {HIT_CATCH_CONDITION_TYPE::LineDriveCenter, "LineDriveCenter"},
        {HIT_CATCH_CONDITION_TYPE::LineDriveBackHand, "LineDriveBackHand"},
        {HIT_CATCH_CONDITION_TYPE::BallHeightMin, "BallHeightMin"},
        {HIT_CATCH_CONDITION_TYPE::BallHeightMax, "BallHeightMax"},
        {HIT_CATCH_CONDITION_TYPE::IsEndMotionSituation, "IsEndMotionSituation"},
        {HIT_CATCH_CONDITION_TYPE::IsEndMotionSituationOrInfielder, "IsEndMotionSituationOrInfielder"},
        {HIT_CATCH_CONDITION_TYPE::MinRemainTime, "MinRemainTime"},
        {HIT_CATCH_CONDITION_TYPE::MaxRemainTime, "MaxRemainTime"},
        {HIT_CATCH_CONDITION_TYPE::Random, "Random"},
        {HIT_CATCH_CONDITION_TYPE::MinAngle, "MinAngle"},
        {HIT_CATCH_CONDITION_TYPE::MaxAngle, "MaxAngle"},
        {HIT_CATCH_CONDITION_TYPE::IsLeftHand, "IsLeftHand"},
        {HIT_CATCH_CONDITION_TYPE::DistMin, "DistMin"},
        {HIT_CATCH_CONDITION_TYPE::DistMax, "DistMax"},
        {HIT_CATCH_CONDITION_TYPE::IsOneBoundStopCatch, "IsOneBoundStopCatch"},
        {HIT_CATCH_CONDITION_TYPE::Max, "Max"}};
};

// One rule of a batted-ball catch table: the motion it gives and the pairs that must all hold.
struct DHitCatchCondition {
    int Index = 0;  // the data authors' number; not used in matching
    int Result = 0;
    // The count cell as read. In a row that parsed without error both vectors below have this
    // length, and a count of 0 leaves them empty.
    int Count = 0;
    std::vector<HIT_CATCH_CONDITION_TYPE> ConditionType;
    // Matched with ConditionType by index. ReadConditionPairs accepts values from -1000000 to
    // 1000000.
    std::vector<int> ConditionParam;
};

// The shape of the thirteen batted-ball catch rule tables, one per kind of catch; Derived gives
// only its TableInfo (the name is the file name, as in "DHitCatchMotion_Dynamic_Ground({0})").
template <typename Derived>
class DHitCatchConditionTBL : public ListTable<Derived, DHitCatchCondition> {
  public:
    // The body is in tables/DHitCatchMotionTBLs.cpp, so a file that includes only this header
    // cannot instantiate it.
    static DHitCatchCondition ParseRow(TableRow& row);
    // The rules in file order.
    static const std::vector<DHitCatchCondition>& GetData() { return Derived::Inst().lstData; }
};
