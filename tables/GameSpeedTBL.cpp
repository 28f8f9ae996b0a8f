#include "tables/GameSpeedTBL.h"

#include "tables/TableLoading.h"

template class TableBase<GameSpeedTBL>;
template class EnumArrayTable<GameSpeedTBL, GameSpeedType, float, ArrayFill::ByCell>;
