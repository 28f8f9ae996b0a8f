#include "tables/AddRunnerConstTBL.h"

#include "tables/DefenderListLoading.h"

template class TableBase<AddRunnerConstTBL>;
template class DefenderListTable<AddRunnerConstTBL, AddRunnerConstType, float,
                                 static_cast<std::size_t>(AddRunnerConstType::total)>;
