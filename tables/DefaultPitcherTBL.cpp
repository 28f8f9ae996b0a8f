#include "tables/DefaultPitcherTBL.h"

#include "tables/DefenderListLoading.h"

template class TableBase<DefaultPitcherTBL>;
template class DefenderListTable<DefaultPitcherTBL, DefaultPitcherData>;
