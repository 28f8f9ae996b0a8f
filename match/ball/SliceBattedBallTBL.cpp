#include "match/ball/SliceBattedBallTBL.h"

#include "tables/TableLoading.h"

template class TableBase<SliceBattedBallTBL>;
template class EnumArrayTable<SliceBattedBallTBL, SliceBattedBallData, float, ArrayFill::ByCell>;
