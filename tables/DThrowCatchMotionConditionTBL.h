/*
 * Describes the rules for catching a throw and gives access to them. ParseRow turns one table row
 * into one rule, the ListTable base keeps the rules in a shared list, and GetData hands out that
 * list. A rule holds its test types and their whole-number params in two lists, and the name table
 * ties each type to its text. No matching is done here: whoever reads the list tests the rules and
 * picks by Priority.
 */
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/ListTable.h"

// Declared without a body so that the header can specialise it below; several headers may repeat
// this declaration.
template <typename E>
struct EnumNames;

// What a rule for catching a throw tests.
enum class THROW_CATCH_CONDITION_TYPE {
    // The values are written out, so moving a line does not change a type's number.
    None = 0,
    Front = 1,
    Back = 2,
    ForeHand = 3,
    BackHand = 4,
    Attribute = 5,
    MinCatchTime = 6,
    MaxCatchTime = 7,
    DefenseStatMin = 8,
    DefenseStatMax = 9,
    OnBaseCatch = 10,
    RunnerReachRemainTimeMax = 11,
    HeightMin = 12,
    HeightMax = 13,
    RunCatch = 14,
    Relay = 15,
    TagReadyCatch = 16,
    DoublePlay2B = 17,
    Base1Front = 18,
    Base1Back = 19,
    Base = 20,
    OriginalFeetBackCatch = 21,
    WideFront = 22,
    TossCatch = 23,
    // One past the last test: types 0 to 23 make 24. A new type would take 24 and push Max to 25.
    Max = 24,
};

template <>
struct EnumNames<THROW_CATCH_CONDITION_TYPE> {
    // One pair per enumerator, Max included, so 25 in all; a new type needs its pair here too.
    static constexpr std::pair<THROW_CATCH_CONDITION_TYPE, std::string_view> entries[] = {
        {THROW_CATCH_CONDITION_TYPE::None, "None"},
        {THROW_CATCH_CONDITION_TYPE::Front, "Front"},
        {THROW_CATCH_CONDITION_TYPE::Back, "Back"},
        {THROW_CATCH_CONDITION_TYPE::ForeHand, "ForeHand"},
        {THROW_CATCH_CONDITION_TYPE::BackHand, "BackHand"},
        {THROW_CATCH_CONDITION_TYPE::Attribute, "Attribute"},
        {THROW_CATCH_CONDITION_TYPE::MinCatchTime, "MinCatchTime"},
        {THROW_CATCH_CONDITION_TYPE::MaxCatchTime, "MaxCatchTime"},
        {THROW_CATCH_CONDITION_TYPE::DefenseStatMin, "DefenseStatMin"},
        {THROW_CATCH_CONDITION_TYPE::DefenseStatMax, "DefenseStatMax"},
        {THROW_CATCH_CONDITION_TYPE::OnBaseCatch, "OnBaseCatch"},
        {THROW_CATCH_CONDITION_TYPE::RunnerReachRemainTimeMax, "RunnerReachRemainTimeMax"},
        {THROW_CATCH_CONDITION_TYPE::HeightMin, "HeightMin"},
        {THROW_CATCH_CONDITION_TYPE::HeightMax, "HeightMax"},
        {THROW_CATCH_CONDITION_TYPE::RunCatch, "RunCatch"},
        {THROW_CATCH_CONDITION_TYPE::Relay, "Relay"},
        {THROW_CATCH_CONDITION_TYPE::TagReadyCatch, "TagReadyCatch"},
        {THROW_CATCH_CONDITION_TYPE::DoublePlay2B, "DoublePlay2B"},
        {THROW_CATCH_CONDITION_TYPE::Base1Front, "Base1Front"},
        {THROW_CATCH_CONDITION_TYPE::Base1Back, "Base1Back"},
        {THROW_CATCH_CONDITION_TYPE::Base, "Base"},
        {THROW_CATCH_CONDITION_TYPE::OriginalFeetBackCatch, "OriginalFeetBackCatch"},
        {THROW_CATCH_CONDITION_TYPE::WideFront, "WideFront"},
        {THROW_CATCH_CONDITION_TYPE::TossCatch, "TossCatch"},
        {THROW_CATCH_CONDITION_TYPE::Max, "Max"}};
};

// One rule for catching a throw; among matching rules the lowest Priority wins.
struct DThrowCatchMotionCondition {
    int Index = 0;
    int Result = 0;
    // If rules with Priority 3 and 1 both match, the one with 1 wins, wherever it stands in the
    // list.
    int Priority = 0;
    int Count = 0;
    std::vector<THROW_CATCH_CONDITION_TYPE> ConditionType;
    std::vector<int> ConditionParam;
};

// The rules for catching a throw, in file order.
class DThrowCatchMotionConditionTBL
    : public ListTable<DThrowCatchMotionConditionTBL, DThrowCatchMotionCondition> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
    static DThrowCatchMotionCondition ParseRow(TableRow& row);
    // Returns a reference to the shared list, not a copy.
    static const std::vector<DThrowCatchMotionCondition>& GetData() { return Inst().lstData; }
};
