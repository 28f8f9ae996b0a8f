#include "tables/DefaultDefenderTBL.h"

#include "tables/DefenderListLoading.h"

template class TableBase<DefaultDefenderTBL>;
template class DefenderListTable<DefaultDefenderTBL, DefaultDefenderData>;
