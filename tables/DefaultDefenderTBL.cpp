#include "tables/DefaultDefenderTBL.h"

#include "tables/TableLoading.h"

template class TableBase<DefaultDefenderTBL>;
template class DefenderListTable<DefaultDefenderTBL, DefaultDefenderData>;
