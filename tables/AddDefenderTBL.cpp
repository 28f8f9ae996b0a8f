#include "tables/AddDefenderTBL.h"

#include "tables/TableLoading.h"

template class TableBase<AddDefenderTBL>;
template class DefenderListTable<AddDefenderTBL, AddDefenderData>;
