#include "tables/GameSpeedTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo GameSpeedTBL::info{"GameSpeedTBL", "TBL", "GameSpeed"};

template class EnumArrayTable<GameSpeedTBL, GameSpeedType, float, ArrayFill::ByCell>;
