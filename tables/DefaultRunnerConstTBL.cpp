#include "tables/DefaultRunnerConstTBL.h"

#include "tables/DefenderListLoading.h"

template class TableBase<DefaultRunnerConstTBL>;
template class DefenderListTable<DefaultRunnerConstTBL, DefaultRunnerConstType, float,
                                 static_cast<std::size_t>(DefaultRunnerConstType::total)>;
