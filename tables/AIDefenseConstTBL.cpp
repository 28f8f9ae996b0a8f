#include "tables/AIDefenseConstTBL.h"

#include "tables/TableLoading.h"

template class TableBase<AIDefenseConstTBL>;
template class EnumArrayTable<AIDefenseConstTBL, AIDefenseConstantsType, float, ArrayFill::ByCell>;
