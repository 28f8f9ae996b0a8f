/*
 * Defines the table's source names and instantiates its enum-indexed array base for float cells.
 */
#include "match/ball/SliceBattedBallTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo SliceBattedBallTBL::info{"SliceBattedBallTBL", "TBL", "SliceBattedBall"};

template class EnumArrayTable<SliceBattedBallTBL, SliceBattedBallData, float, ArrayFill::ByCell>;
