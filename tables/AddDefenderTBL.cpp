#include "tables/AddDefenderTBL.h"

#include "tables/DefenderListLoading.h"

template class TableBase<AddDefenderTBL>;
template class DefenderListTable<AddDefenderTBL, AddDefenderData>;
