/*
 * Describes the tag rules: a result with parallel lists of condition kinds and parameters, filled
 * by ParseRow and read in file order through GetData. The data file names the kinds by the texts
 * in EnumNames.
 */
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/ListTable.h"

template <typename E>
struct EnumNames;

// What a tag rule tests.
enum class TAG_CAST_CONDITION_TYPE {
    None = 0,
    ForeHand = 1,
    Front = 2,
    BackHand = 3,
    HeightMin = 4,
    HeightMax = 5,
    // One past the last of the five conditions.
    Max = 6,
};

template <>
struct EnumNames<TAG_CAST_CONDITION_TYPE> {
    // The text a data cell uses for each kind; a new member needs an entry here as well.
    static constexpr std::pair<TAG_CAST_CONDITION_TYPE, std::string_view> entries[] = {
        {TAG_CAST_CONDITION_TYPE::None, "None"},
        {TAG_CAST_CONDITION_TYPE::ForeHand, "ForeHand"},
        {TAG_CAST_CONDITION_TYPE::Front, "Front"},
        {TAG_CAST_CONDITION_TYPE::BackHand, "BackHand"},
        {TAG_CAST_CONDITION_TYPE::HeightMin, "HeightMin"},
        {TAG_CAST_CONDITION_TYPE::HeightMax, "HeightMax"},
        {TAG_CAST_CONDITION_TYPE::Max, "Max"}};
};

// One tag rule.
struct DTagCastMotionCondition {
    int Index = 0;
    int Result = 0;
    int Count = 0;
    std::vector<TAG_CAST_CONDITION_TYPE> ConditionType;
    // Matched with ConditionType by index; both have Count entries once a row has parsed without
    // error.
    std::vector<int> ConditionParam;
};

// The tag rules in file order.
class DTagCastMotionConditionTBL : public ListTable<DTagCastMotionConditionTBL, DTagCastMotionCondition> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
    static DTagCastMotionCondition ParseRow(TableRow& row);
    static const std::vector<DTagCastMotionCondition>& GetData() { return Inst().lstData; }
};
