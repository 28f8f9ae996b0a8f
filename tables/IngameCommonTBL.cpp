#include "tables/IngameCommonTBL.h"

#include "tables/DefenderListLoading.h"

template class TableBase<IngameCommonTBL>;
template class DefenderListTable<IngameCommonTBL, IngameCommonData, int>;
