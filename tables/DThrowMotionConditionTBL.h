/*
 * Describes the rules for throwing and gives access to them. ParseRow reads a row's four leading
 * numbers and then its conditions, the ListTable base keeps the finished rules, and GetData hands
 * out the shared list in file order. A rule has no priority field, so the list order is the only
 * ranking the data carries.
 */
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/ListTable.h"

// Only declared here, so that the specialisation below has a template to specialise.
template <typename E>
struct EnumNames;

// What a throw rule tests.
enum class THROW_CONDITION_TYPE {
    // Explicit numbers keep each type's value fixed when lines are reordered.
    None = 0,
    Front = 1,
    Back = 2,
    ForeHand = 3,
    BackHand = 4,
    InFielder = 5,
    DistMin = 6,
    DistMax = 7,
    TargetBase = 8,
    Attribute = 9,
    DefenseStatMin = 10,
    DefenseStatMax = 11,
    CatchMotion = 12,
    ThrowType = 13,
    CatchRun = 14,
    Base1 = 15,
    Base2 = 16,
    Base3 = 17,
    BaseH = 18,
    Random = 19,
    ThrowCatchType = 20,
    HitCatchType = 21,
    MinAngle = 22,
    MaxAngle = 23,
    IsLeftHand = 24,
    // One past the last test: types 0 to 24 make 25. It has to grow with each type added before
    // it.
    Max = 25,
};

template <>
struct EnumNames<THROW_CONDITION_TYPE> {
    // Must list every enumerator, with Max as the 26th pair; the compiler does not report one left
    // out.
    static constexpr std::pair<THROW_CONDITION_TYPE, std::string_view> entries[] = {
        {THROW_CONDITION_TYPE::None, "None"},
        {THROW_CONDITION_TYPE::Front, "Front"},
        {THROW_CONDITION_TYPE::Back, "Back"},
        {THROW_CONDITION_TYPE::ForeHand, "ForeHand"},
        {THROW_CONDITION_TYPE::BackHand, "BackHand"},
        {THROW_CONDITION_TYPE::InFielder, "InFielder"},
        {THROW_CONDITION_TYPE::DistMin, "DistMin"},
        {THROW_CONDITION_TYPE::DistMax, "DistMax"},
        {THROW_CONDITION_TYPE::TargetBase, "TargetBase"},
        {THROW_CONDITION_TYPE::Attribute, "Attribute"},
        {THROW_CONDITION_TYPE::DefenseStatMin, "DefenseStatMin"},
        {THROW_CONDITION_TYPE::DefenseStatMax, "DefenseStatMax"},
        {THROW_CONDITION_TYPE::CatchMotion, "CatchMotion"},
        {THROW_CONDITION_TYPE::ThrowType, "ThrowType"},
        {THROW_CONDITION_TYPE::CatchRun, "CatchRun"},
        {THROW_CONDITION_TYPE::Base1, "Base1"},
        {THROW_CONDITION_TYPE::Base2, "Base2"},
        {THROW_CONDITION_TYPE::Base3, "Base3"},
        {THROW_CONDITION_TYPE::BaseH, "BaseH"},
        {THROW_CONDITION_TYPE::Random, "Random"},
        {THROW_CONDITION_TYPE::ThrowCatchType, "ThrowCatchType"},
        {THROW_CONDITION_TYPE::HitCatchType, "HitCatchType"},
        {THROW_CONDITION_TYPE::MinAngle, "MinAngle"},
        {THROW_CONDITION_TYPE::MaxAngle, "MaxAngle"},
        {THROW_CONDITION_TYPE::IsLeftHand, "IsLeftHand"},
        {THROW_CONDITION_TYPE::Max, "Max"}};
};

// One throw rule; DoubleStepID is the motion used instead of Result for a two-step throw.
struct DThrowCondition {
    int Index = 0;
    int Result = 0;
    int DoubleStepID = 0;
    // Read from cell 3, the same cell that ParseRow passes to ReadConditionPairs.
    int Count = 0;
    // Filled together with ConditionParam by ReadConditionPairs; both are empty until then.
    std::vector<THROW_CONDITION_TYPE> ConditionType;
    std::vector<int> ConditionParam;
};

// The throw rules in file order.
class DThrowMotionConditionTBL : public ListTable<DThrowMotionConditionTBL, DThrowCondition> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
    static DThrowCondition ParseRow(TableRow& row);
    // Refers to the table's own list, so no rules are copied.
    static const std::vector<DThrowCondition>& GetData() { return Inst().lstData; }
};
