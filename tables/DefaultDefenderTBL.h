/*
 * Names the rows of the fielders' base values and declares the table that holds them. The base
 * class reads one float per row, and the enumerator's number is the row's index in the list.
 * Because the table declares a range, ParseRow reads each cell with the bounds 0 and 1000.
 * Initialize then accepts the list only when it has as many rows as Max says, and lookups go
 * through the inherited GetData.
 */
#pragma once
#include <string_view>
#include <utility>

#include "tables/DefenderListTable.h"

// Declared only, which is enough for the specialisation below.
template <typename E>
struct EnumNames;

// Rows of the fielders' base attribute values.
enum class DefaultDefenderData {
    // The number is the row index, so the file's rows must follow this order. The load checks how
    // many rows there are, not which is which: two swapped rows would give each other's values.
    CatchProbablitySafeZone = 0,
    CatchProbablityToughZone = 1,
    CatchProbablityDynamicZone = 2,
    // Speed and StartSpeed alternate by zone: 3 and 4 for safe, 5 and 6 for tough, 7 and 8 for
    // dynamic.
    SpeedSafeZone = 3,
    StartSpeedSafeZone = 4,
    SpeedToughZone = 5,
    StartSpeedToughZone = 6,
    SpeedDynamicZone = 7,
    StartSpeedDynamicZone = 8,
    FullSpeedReachDist = 9,
    ThrowSpeed = 10,
    ThrowSpeedDeviationRate = 11,
    ThrowSpeedFrontRate = 12,
    ThrowSpeedBackRate = 13,
    ThrowSpeedForehandRate = 14,
    ThrowSpeedBackhandRate = 15,
    ThrowMotionTwoStepProb = 16,
    ThrowWideProb = 17,
    ThrowCatchDelayCancelProb = 18,
    // Two groups of three in the same order, Max, Min, Zero: Swift at 19 to 21 and ThrowBallance
    // at 22 to 24.
    DefensePositionPenalty_Swift_Max = 19,
    DefensePositionPenalty_Swift_Min = 20,
    DefensePositionPenalty_Swift_Zero = 21,
    DefensePositionPenalty_ThrowBallance_Max = 22,
    DefensePositionPenalty_ThrowBallance_Min = 23,
    DefensePositionPenalty_ThrowBallance_Zero = 24,
    CatcherPastballBlockPer = 25,
    FencePlayDelay = 26,
    // Stands apart from the other catch chances at 0 to 2; moving it up would shift the index of
    // the rows after it.
    CatchProbablityLineDrive = 27,
    // Doubles as the required row count, through the base template's default N. Adding a value
    // means raising Max and adding a row to the file, or the load fails.
    Max = 28,
};

template <>
struct EnumNames<DefaultDefenderData> {
    // Covers all 29 enumerators, Max included. The strings repeat the enumerators' spelling
    // exactly, so a renamed one must be changed in both places.
    static constexpr std::pair<DefaultDefenderData, std::string_view> entries[] = {
        {DefaultDefenderData::CatchProbablitySafeZone, "CatchProbablitySafeZone"},
        {DefaultDefenderData::CatchProbablityToughZone, "CatchProbablityToughZone"},
        {DefaultDefenderData::CatchProbablityDynamicZone, "CatchProbablityDynamicZone"},
        {DefaultDefenderData::SpeedSafeZone, "SpeedSafeZone"},
        {DefaultDefenderData::StartSpeedSafeZone, "StartSpeedSafeZone"},
        {DefaultDefenderData::SpeedToughZone, "SpeedToughZone"},
        {DefaultDefenderData::StartSpeedToughZone, "StartSpeedToughZone"},
        {DefaultDefenderData::SpeedDynamicZone, "SpeedDynamicZone"},
        {DefaultDefenderData::StartSpeedDynamicZone, "StartSpeedDynamicZone"},
        {DefaultDefenderData::FullSpeedReachDist, "FullSpeedReachDist"},
        {DefaultDefenderData::ThrowSpeed, "ThrowSpeed"},
        {DefaultDefenderData::ThrowSpeedDeviationRate, "ThrowSpeedDeviationRate"},
        {DefaultDefenderData::ThrowSpeedFrontRate, "ThrowSpeedFrontRate"},
        {DefaultDefenderData::ThrowSpeedBackRate, "ThrowSpeedBackRate"},
        {DefaultDefenderData::ThrowSpeedForehandRate, "ThrowSpeedForehandRate"},
        {DefaultDefenderData::ThrowSpeedBackhandRate, "ThrowSpeedBackhandRate"},
        {DefaultDefenderData::ThrowMotionTwoStepProb, "ThrowMotionTwoStepProb"},
        {DefaultDefenderData::ThrowWideProb, "ThrowWideProb"},
        {DefaultDefenderData::ThrowCatchDelayCancelProb, "ThrowCatchDelayCancelProb"},
        {DefaultDefenderData::DefensePositionPenalty_Swift_Max, "DefensePositionPenalty_Swift_Max"},
        {DefaultDefenderData::DefensePositionPenalty_Swift_Min, "DefensePositionPenalty_Swift_Min"},
        {DefaultDefenderData::DefensePositionPenalty_Swift_Zero, "DefensePositionPenalty_Swift_Zero"},
        {DefaultDefenderData::DefensePositionPenalty_ThrowBallance_Max,
         "DefensePositionPenalty_ThrowBallance_Max"},
        {DefaultDefenderData::DefensePositionPenalty_ThrowBallance_Min,
         "DefensePositionPenalty_ThrowBallance_Min"},
        {DefaultDefenderData::DefensePositionPenalty_ThrowBallance_Zero,
         "DefensePositionPenalty_ThrowBallance_Zero"},
        {DefaultDefenderData::CatcherPastballBlockPer, "CatcherPastballBlockPer"},
        {DefaultDefenderData::FencePlayDelay, "FencePlayDelay"},
        {DefaultDefenderData::CatchProbablityLineDrive, "CatchProbablityLineDrive"},
        {DefaultDefenderData::Max, "Max"}};
};

// The fielders' base attribute values and fielding-position penalties: exactly 28 rows.
class DefaultDefenderTBL : public DefenderListTable<DefaultDefenderTBL, DefaultDefenderData> {
  public:
    // Initialize takes the category and file to load from here, and the name for its error line.
    static const TableInfo info;
    // Chances in percent, speeds, distances, delays and rates, none negative.
    static constexpr std::pair<float, float> range{0.0f, 1000.0f};
};
