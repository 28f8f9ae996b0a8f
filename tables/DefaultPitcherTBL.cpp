#include "tables/DefaultPitcherTBL.h"

#include "tables/TableLoading.h"

template class TableBase<DefaultPitcherTBL>;
template class DefenderListTable<DefaultPitcherTBL, DefaultPitcherData>;
