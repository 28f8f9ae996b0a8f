/*
 * Fixes the row layout of the runners' additions and the table class that holds them. An
 * enumerator's value is its row number, EnumNames gives its text, and the final enumerator is
 * passed to the base class as the row count. Enum, names and data have to change together, since
 * the numbers are written out by hand and a row added in the middle moves all the later ones.
 */
#pragma once
#include <string_view>
#include <utility>

#include "tables/DefenderListTable.h"

// A declaration is enough for the specialisation below.
template <typename E>
struct EnumNames;

// Rows of the runners' rating additions, in pairs: "_MAX" at the highest rating, "_MIN" at
// the lowest (rows 6 to 8 stand alone).
enum class AddRunnerConstType {
    // The first three pairs start at even rows: spurt at 0, normal at 2 and give-up at 4, each
    // with "_MIN" one row after "_MAX".
    ADD_BaseRunMPS_Spurt_MAX = 0,
    ADD_BaseRunMPS_Spurt_MIN = 1,
    ADD_BaseRunMPS_Normal_MAX = 2,
    ADD_BaseRunMPS_Normal_MIN = 3,
    ADD_BaseRunMPS_GiveUp_MAX = 4,
    ADD_BaseRunMPS_GiveUp_MIN = 5,
    // Three single rows, where the number in the name plus 5 gives the row: Adv2 is row 7. They
    // have no "_MAX" and "_MIN", so code that steps through the table in twos must leave them out.
    ADD_BaseRun_Ratio_Adv1 = 6,
    ADD_BaseRun_Ratio_Adv2 = 7,
    ADD_BaseRun_Ratio_Adv3 = 8,
    // The three single rows shift the pairs: from here "_MAX" is odd and "_MIN" even, the reverse
    // of rows 0 to 5. Whether a row is "_MAX" therefore cannot be told from its parity alone.
    ADD_AdvCheckTimeGroundBall_MAX = 9,
    ADD_AdvCheckTimeGroundBall_MIN = 10,
    ADD_AdvCheckTimeFlyBall_MAX = 11,
    ADD_AdvCheckTimeFlyBall_MIN = 12,
    ADD_HalfwayDistance_MAX = 13,
    ADD_HalfwayDistance_MIN = 14,
    ADD_BaseRun_CurvedRatio_MAX = 15,
    ADD_BaseRun_CurvedRatio_MIN = 16,
    ADD_BaseRunSense_MAX = 17,
    ADD_BaseRunSense_MIN = 18,
    ADD_LeadOffDistance_MAX = 19,
    ADD_LeadOffDistance_MIN = 20,
    // The steal rows fill the rest of the table as six pairs, with "_MAX" at 21 + 2k.
    // Steal_Return_Delay is k = 3, so it takes rows 27 and 28.
    ADD_Steal_Judgement_Delay_MAX = 21,
    ADD_Steal_Judgement_Delay_MIN = 22,
    ADD_Steal_Return_Protage_MAX = 23,
    ADD_Steal_Return_Protage_MIN = 24,
    ADD_Steal_ReverseReturn_Delay_MAX = 25,
    ADD_Steal_ReverseReturn_Delay_MIN = 26,
    ADD_Steal_Return_Delay_MAX = 27,
    ADD_Steal_Return_Delay_MIN = 28,
    ADD_Steal_Acceleration_Length_MAX = 29,
    ADD_Steal_Acceleration_Length_MIN = 30,
    ADD_Steal_DelayTime_MAX = 31,
    ADD_Steal_DelayTime_MIN = 32,
    // The number of rows, not a row: 6 paired, 3 single and 24 paired again make 33. It has to
    // stay one above the last row.
    total = 33,
};

template <>
struct EnumNames<AddRunnerConstType> {
    // Holds 34 entries, the 33 rows and total. An enumerator left out here still compiles.
    static constexpr std::pair<AddRunnerConstType, std::string_view> entries[] = {
        {AddRunnerConstType::ADD_BaseRunMPS_Spurt_MAX, "ADD_BaseRunMPS_Spurt_MAX"},
        {AddRunnerConstType::ADD_BaseRunMPS_Spurt_MIN, "ADD_BaseRunMPS_Spurt_MIN"},
        {AddRunnerConstType::ADD_BaseRunMPS_Normal_MAX, "ADD_BaseRunMPS_Normal_MAX"},
        {AddRunnerConstType::ADD_BaseRunMPS_Normal_MIN, "ADD_BaseRunMPS_Normal_MIN"},
        {AddRunnerConstType::ADD_BaseRunMPS_GiveUp_MAX, "ADD_BaseRunMPS_GiveUp_MAX"},
        {AddRunnerConstType::ADD_BaseRunMPS_GiveUp_MIN, "ADD_BaseRunMPS_GiveUp_MIN"},
        {AddRunnerConstType::ADD_BaseRun_Ratio_Adv1, "ADD_BaseRun_Ratio_Adv1"},
        {AddRunnerConstType::ADD_BaseRun_Ratio_Adv2, "ADD_BaseRun_Ratio_Adv2"},
        {AddRunnerConstType::ADD_BaseRun_Ratio_Adv3, "ADD_BaseRun_Ratio_Adv3"},
        {AddRunnerConstType::ADD_AdvCheckTimeGroundBall_MAX, "ADD_AdvCheckTimeGroundBall_MAX"},
        {AddRunnerConstType::ADD_AdvCheckTimeGroundBall_MIN, "ADD_AdvCheckTimeGroundBall_MIN"},
        {AddRunnerConstType::ADD_AdvCheckTimeFlyBall_MAX, "ADD_AdvCheckTimeFlyBall_MAX"},
        {AddRunnerConstType::ADD_AdvCheckTimeFlyBall_MIN, "ADD_AdvCheckTimeFlyBall_MIN"},
        {AddRunnerConstType::ADD_HalfwayDistance_MAX, "ADD_HalfwayDistance_MAX"},
        {AddRunnerConstType::ADD_HalfwayDistance_MIN, "ADD_HalfwayDistance_MIN"},
        {AddRunnerConstType::ADD_BaseRun_CurvedRatio_MAX, "ADD_BaseRun_CurvedRatio_MAX"},
        {AddRunnerConstType::ADD_BaseRun_CurvedRatio_MIN, "ADD_BaseRun_CurvedRatio_MIN"},
        {AddRunnerConstType::ADD_BaseRunSense_MAX, "ADD_BaseRunSense_MAX"},
        {AddRunnerConstType::ADD_BaseRunSense_MIN, "ADD_BaseRunSense_MIN"},
        {AddRunnerConstType::ADD_LeadOffDistance_MAX, "ADD_LeadOffDistance_MAX"},
        {AddRunnerConstType::ADD_LeadOffDistance_MIN, "ADD_LeadOffDistance_MIN"},
        {AddRunnerConstType::ADD_Steal_Judgement_Delay_MAX, "ADD_Steal_Judgement_Delay_MAX"},
        {AddRunnerConstType::ADD_Steal_Judgement_Delay_MIN, "ADD_Steal_Judgement_Delay_MIN"},
        {AddRunnerConstType::ADD_Steal_Return_Protage_MAX, "ADD_Steal_Return_Protage_MAX"},
        {AddRunnerConstType::ADD_Steal_Return_Protage_MIN, "ADD_Steal_Return_Protage_MIN"},
        {AddRunnerConstType::ADD_Steal_ReverseReturn_Delay_MAX, "ADD_Steal_ReverseReturn_Delay_MAX"},
        {AddRunnerConstType::ADD_Steal_ReverseReturn_Delay_MIN, "ADD_Steal_ReverseReturn_Delay_MIN"},
        {AddRunnerConstType::ADD_Steal_Return_Delay_MAX, "ADD_Steal_Return_Delay_MAX"},
        {AddRunnerConstType::ADD_Steal_Return_Delay_MIN, "ADD_Steal_Return_Delay_MIN"},
        {AddRunnerConstType::ADD_Steal_Acceleration_Length_MAX, "ADD_Steal_Acceleration_Length_MAX"},
        {AddRunnerConstType::ADD_Steal_Acceleration_Length_MIN, "ADD_Steal_Acceleration_Length_MIN"},
        {AddRunnerConstType::ADD_Steal_DelayTime_MAX, "ADD_Steal_DelayTime_MAX"},
        {AddRunnerConstType::ADD_Steal_DelayTime_MIN, "ADD_Steal_DelayTime_MIN"},
        {AddRunnerConstType::total, "total"}};
};

// What a runner's rating adds to the base values: exactly 33 rows, one value each.
class AddRunnerConstTBL : public DefenderListTable<AddRunnerConstTBL, AddRunnerConstType, float,
                                                   static_cast<std::size_t>(AddRunnerConstType::total)> {
  public:
    // Defined in the .cpp file, where the table's name is "AddRunner", without the "ConstTBL" of
    // the class.
    static const TableInfo info;
    static constexpr std::string_view lookupWord = "type";
};
