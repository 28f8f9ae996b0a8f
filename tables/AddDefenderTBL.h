/*
 * Fixes the row layout of the fielders' additions and the table class that holds them. An
 * enumerator's value is its row number, EnumNames gives the same enumerators their text, and the
 * last enumerator gives the row count. The three have to change together with the data: a row
 * added in the middle moves all the later ones, and their numbers are written out by hand.
 */
#pragma once
#include <string_view>
#include <utility>

#include "tables/DefenderListTable.h"

// Declaring the primary template is enough to specialise it below; its definition is not needed
// here.
template <typename E>
struct EnumNames;

// Rows of the fielders' attribute additions, in pairs: "_Max" at the highest rating, "_Min" at the
// lowest.
enum class AddDefenderData {
    // In this enum every "_Max" row is even and its "_Min" row is the next odd number, so pair k
    // takes rows 2k and 2k + 1. Add_ThrowSpeed, for example, is pair 10 and takes rows 20 and 21.
    // A single row put between pairs would break this for all the pairs after it.
    Add_CatchProbablitySafeZone_Max = 0,
    Add_CatchProbablitySafeZone_Min = 1,
    Add_CatchProbablityToughZone_Max = 2,
    Add_CatchProbablityToughZone_Min = 3,
    Add_CatchProbablityDynamicZone_Max = 4,
    Add_CatchProbablityDynamicZone_Min = 5,
    // Rows 0 to 17 form three blocks of six: catch probability from 0, speed from 6 and start
    // speed from 12. Each block goes through the safe, tough and dynamic zones in that order. The
    // row is the block's start plus 2 per zone, plus 1 for "_Min": start speed in the tough zone
    // at the lowest rating is 12 + 2 + 1 = 15.
    Add_SpeedSafeZone_Max = 6,
    Add_SpeedSafeZone_Min = 7,
    Add_SpeedToughZone_Max = 8,
    Add_SpeedToughZone_Min = 9,
    Add_SpeedDynamicZone_Max = 10,
    Add_SpeedDynamicZone_Min = 11,
    Add_StartSpeedSafeZone_Max = 12,
    Add_StartSpeedSafeZone_Min = 13,
    Add_StartSpeedToughZone_Max = 14,
    Add_StartSpeedToughZone_Min = 15,
    Add_StartSpeedDynamicZone_Max = 16,
    Add_StartSpeedDynamicZone_Min = 17,
    // The zone blocks end before this row; from here on each pair stands for one attribute without
    // a split by zone.
    Add_FullSpeedReachDist_Max = 18,
    Add_FullSpeedReachDist_Min = 19,
    Add_ThrowSpeed_Max = 20,
    Add_ThrowSpeed_Min = 21,
    Add_ThrowSpeedDeviationRate_Max = 22,
    Add_ThrowSpeedDeviationRate_Min = 23,
    // Four rate pairs follow in the order front, back, forehand, backhand, so the "_Max" rows are
    // 24, 26, 28 and 30.
    Add_ThrowSpeedFrontRate_Max = 24,
    Add_ThrowSpeedFrontRate_Min = 25,
    Add_ThrowSpeedBackRate_Max = 26,
    Add_ThrowSpeedBackRate_Min = 27,
    Add_ThrowSpeedForehandRate_Max = 28,
    Add_ThrowSpeedForehandRate_Min = 29,
    Add_ThrowSpeedBackhandRate_Max = 30,
    Add_ThrowSpeedBackhandRate_Min = 31,
    Add_ThrowMotionTwoStepProb_Max = 32,
    Add_ThrowMotionTwoStepProb_Min = 33,
    Add_ThrowWideProb_Max = 34,
    Add_ThrowWideProb_Min = 35,
    Add_ThrowCatchDelayCancel_Max = 36,
    Add_ThrowCatchDelayCancel_Min = 37,
    Add_PastballBlockPerStability_Max = 38,
    Add_PastballBlockPerStability_Min = 39,
    Add_PastballBlockPerCompetence_Max = 40,
    Add_PastballBlockPerCompetence_Min = 41,
    Add_FencePlayDelay_Max = 42,
    Add_FencePlayDelay_Min = 43,
    // This catch probability stands apart from the zone ones in rows 0 to 5, so a loop over those
    // rows does not reach it.
    Add_CatchProbablityLineDrive_Max = 44,
    Add_CatchProbablityLineDrive_Min = 45,
    // Not a row but the number of rows: the last one is 45. It has to stay last and one above the
    // highest row, so a new pair at the end would take 46 and 47 and move this to 48.
    Max = 46,
};

// Gives each enumerator its text, spelled exactly as in the enum, including "Probablity".
template <>
struct EnumNames<AddDefenderData> {
    // Holds 47 entries, the 46 rows and Max itself. The array takes its size from the list, so the
    // compiler does not notice a new enumerator that has no entry here.
    static constexpr std::pair<AddDefenderData, std::string_view> entries[] = {
        {AddDefenderData::Add_CatchProbablitySafeZone_Max, "Add_CatchProbablitySafeZone_Max"},
        {AddDefenderData::Add_CatchProbablitySafeZone_Min, "Add_CatchProbablitySafeZone_Min"},
        {AddDefenderData::Add_CatchProbablityToughZone_Max, "Add_CatchProbablityToughZone_Max"},
        {AddDefenderData::Add_CatchProbablityToughZone_Min, "Add_CatchProbablityToughZone_Min"},
        {AddDefenderData::Add_CatchProbablityDynamicZone_Max, "Add_CatchProbablityDynamicZone_Max"},
        {AddDefenderData::Add_CatchProbablityDynamicZone_Min, "Add_CatchProbablityDynamicZone_Min"},
        {AddDefenderData::Add_SpeedSafeZone_Max, "Add_SpeedSafeZone_Max"},
        {AddDefenderData::Add_SpeedSafeZone_Min, "Add_SpeedSafeZone_Min"},
        {AddDefenderData::Add_SpeedToughZone_Max, "Add_SpeedToughZone_Max"},
        {AddDefenderData::Add_SpeedToughZone_Min, "Add_SpeedToughZone_Min"},
        {AddDefenderData::Add_SpeedDynamicZone_Max, "Add_SpeedDynamicZone_Max"},
        {AddDefenderData::Add_SpeedDynamicZone_Min, "Add_SpeedDynamicZone_Min"},
        {AddDefenderData::Add_StartSpeedSafeZone_Max, "Add_StartSpeedSafeZone_Max"},
        {AddDefenderData::Add_StartSpeedSafeZone_Min, "Add_StartSpeedSafeZone_Min"},
        {AddDefenderData::Add_StartSpeedToughZone_Max, "Add_StartSpeedToughZone_Max"},
        {AddDefenderData::Add_StartSpeedToughZone_Min, "Add_StartSpeedToughZone_Min"},
        {AddDefenderData::Add_StartSpeedDynamicZone_Max, "Add_StartSpeedDynamicZone_Max"},
        {AddDefenderData::Add_StartSpeedDynamicZone_Min, "Add_StartSpeedDynamicZone_Min"},
        {AddDefenderData::Add_FullSpeedReachDist_Max, "Add_FullSpeedReachDist_Max"},
        {AddDefenderData::Add_FullSpeedReachDist_Min, "Add_FullSpeedReachDist_Min"},
        {AddDefenderData::Add_ThrowSpeed_Max, "Add_ThrowSpeed_Max"},
        {AddDefenderData::Add_ThrowSpeed_Min, "Add_ThrowSpeed_Min"},
        {AddDefenderData::Add_ThrowSpeedDeviationRate_Max, "Add_ThrowSpeedDeviationRate_Max"},
        {AddDefenderData::Add_ThrowSpeedDeviationRate_Min, "Add_ThrowSpeedDeviationRate_Min"},
        {AddDefenderData::Add_ThrowSpeedFrontRate_Max, "Add_ThrowSpeedFrontRate_Max"},
        {AddDefenderData::Add_ThrowSpeedFrontRate_Min, "Add_ThrowSpeedFrontRate_Min"},
        {AddDefenderData::Add_ThrowSpeedBackRate_Max, "Add_ThrowSpeedBackRate_Max"},
        {AddDefenderData::Add_ThrowSpeedBackRate_Min, "Add_ThrowSpeedBackRate_Min"},
        {AddDefenderData::Add_ThrowSpeedForehandRate_Max, "Add_ThrowSpeedForehandRate_Max"},
        {AddDefenderData::Add_ThrowSpeedForehandRate_Min, "Add_ThrowSpeedForehandRate_Min"},
        {AddDefenderData::Add_ThrowSpeedBackhandRate_Max, "Add_ThrowSpeedBackhandRate_Max"},
        {AddDefenderData::Add_ThrowSpeedBackhandRate_Min, "Add_ThrowSpeedBackhandRate_Min"},
        {AddDefenderData::Add_ThrowMotionTwoStepProb_Max, "Add_ThrowMotionTwoStepProb_Max"},
        {AddDefenderData::Add_ThrowMotionTwoStepProb_Min, "Add_ThrowMotionTwoStepProb_Min"},
        {AddDefenderData::Add_ThrowWideProb_Max, "Add_ThrowWideProb_Max"},
        {AddDefenderData::Add_ThrowWideProb_Min, "Add_ThrowWideProb_Min"},
        {AddDefenderData::Add_ThrowCatchDelayCancel_Max, "Add_ThrowCatchDelayCancel_Max"},
        {AddDefenderData::Add_ThrowCatchDelayCancel_Min, "Add_ThrowCatchDelayCancel_Min"},
        {AddDefenderData::Add_PastballBlockPerStability_Max, "Add_PastballBlockPerStability_Max"},
        {AddDefenderData::Add_PastballBlockPerStability_Min, "Add_PastballBlockPerStability_Min"},
        {AddDefenderData::Add_PastballBlockPerCompetence_Max, "Add_PastballBlockPerCompetence_Max"},
        {AddDefenderData::Add_PastballBlockPerCompetence_Min, "Add_PastballBlockPerCompetence_Min"},
        {AddDefenderData::Add_FencePlayDelay_Max, "Add_FencePlayDelay_Max"},
        {AddDefenderData::Add_FencePlayDelay_Min, "Add_FencePlayDelay_Min"},
        {AddDefenderData::Add_CatchProbablityLineDrive_Max, "Add_CatchProbablityLineDrive_Max"},
        {AddDefenderData::Add_CatchProbablityLineDrive_Min, "Add_CatchProbablityLineDrive_Min"},
        {AddDefenderData::Max, "Max"}};
};

// What a fielder's rating adds to the base attribute values: exactly 46 rows.
class AddDefenderTBL : public DefenderListTable<AddDefenderTBL, AddDefenderData> {
  public:
    // Only declared here; the one definition, with the table's names, is in the .cpp file.
    static const TableInfo info;
    // Additions to chances in percent, speeds, distances and delays: none reaches a hundred.
    static constexpr std::pair<float, float> range{-100.0f, 100.0f};
};
