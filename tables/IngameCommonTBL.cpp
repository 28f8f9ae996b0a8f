#include "tables/IngameCommonTBL.h"

#include "tables/TableLoading.h"

template class TableBase<IngameCommonTBL>;
template class DefenderListTable<IngameCommonTBL, IngameCommonData, int>;
